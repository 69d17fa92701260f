#include "games/memory/memory_game.h"

#include "app/texts/fonts_manager.h"
#include "content/widgets/text_number_counter_controller.h"
#include "games/memory/word_choice.h"
#include "server/progress/user_progression_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

/// Followed by the id of the card that the word is on.
constexpr std::string_view VOCAB_SOUND_MODEL = "VocabSound";
constexpr int maxCardsInGame = MEMORY_LEVELS.back().NumberOfCardsInLevel();

}

void MemoryGame::Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded)
{
    LearningGame::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    auto record = ReadRecord<MemoryGameData>(dataAsJson);
    if (!record)
        return;
    const auto levels = BuildLevelsInfo(record->thresholds);
    if (!levels)
        return Abandon("MemoryGame: there are fewer thresholds than levels");

    memoryGameData = *std::move(record);
    levelsInfo = *levels;
    BuildPage();
    BuildSounds();
    OnPageBaseBuilt();
}

void MemoryGame::ShowPage(bool isShow)
{
    const bool wasShown = IsPageShown;
    LearningGame::ShowPage(isShow);
    if (IsPageShown && !wasShown)
        ChangeGameState(MemoryGameState::PrepareRound);
}

void MemoryGame::BuildPage()
{
    BuildGameBase(memoryGameData, Model::TemplateType::MEMORY_GAME_PAGE_GENERIC);
    SetObjectsCollectionActiveState({LeftCharacter, RightCharacter}, false);
    BuildBestScorePopup(memoryGameData.bestScorePopUp);
    CardsFirstSetup();
    LoadUserDataJson();

    TextPointsOnCorrectAnimated->SetValue(fmt::format("+{}", memoryGameData.correctAnswerPoints));
    for (const auto& label : {_textNumberCounterController->GetComponent<Text>(), TextPointsOnCorrectAnimated})
        FontsManager::SetStyle(Model::TextLabelsIDs::MEMORY_GAME_SCORE, label);
}

void MemoryGame::SetSideCharactersVisibility()
{
    SetObjectsCollectionActiveState({LeftCharacter, RightCharacter}, Level().ShowSideCharacters);
}

void MemoryGame::CardsFirstSetup()
{
    for (int id = 0; id < maxCardsInGame; ++id)
    {
        const Card card = cardsControllers.emplace_back(Instantiate(Card_Template, CardsContainer));
        card->Hide();
        card->Id = id;
        card->GetComponent<Button>()->Clicked.Add(this, [this, id] { OnCardClicked(id); });
        SetImageItem(memoryGameData.cardBack, card->BackTexture);
        SetImageItem(memoryGameData.cardFront, card->FrontBgTexture);
    }
}

void MemoryGame::BuildSounds()
{
    using enum Model::Sound;
    const MemoryGameData::PageSounds& sounds = memoryGameData.sounds;
    SetSoundItem(sounds.backgroundMusic, BG);
    SetSoundItem(sounds.tap, TAP);
    SetSoundItem(sounds.cardsIn, CARD_IN);
    SetSoundItem(sounds.cardFlip, CARD_FLIP);
    SetSoundItem(sounds.cardFlipBack, CARD_FLIP_BACK);
    SetSoundItem(sounds.cardCorrect, ANSWER_CORRECT);
    SetSoundItem(sounds.cardIncorrect, ANSWER_INCORRECT);
    SetSoundItem(sounds.popupIn, POP_UP_IN);
    SetSoundItem(sounds.pointsUp, POINTS_UP);
    SetSoundItem(sounds.starsUp, STARS_UP);
    SetSoundItem(sounds.popupSummaryFireworks, POP_UP_SUMMARY_FIREWORKS);
    SetSoundItem(sounds.popupBestScoreFireworks, POP_UP_BEST_SCORE_FIREWORKS);
}

void MemoryGame::SetSoundIntoHolder(const AudioClipPtr& clip)
{
    LearningGame::SetSoundIntoHolder(clip);
    if (const auto id = NumberAfter(VOCAB_SOUND_MODEL, *clip))
        cardsControllers.at(*id)->vocabSound = clip;
}

void MemoryGame::LoadUserDataJson()
{
    ++itemsToDownload;
    UserProgressionManager::Instance()->LoadUserData<VocabsUserData>({this, &MemoryGame::LoadUserDataJsonCallBack});
}

void MemoryGame::LoadUserDataJsonCallBack(VocabsUserData record)
{
    vocabsUserData = std::move(record);
    ReadRates(vocabsUserData);
    LoadVocabsList();
    OnItemDownloaded();
}

void MemoryGame::LoadVocabsList()
{
    LoadContentFile<VocabsData>(memoryGameData.vocabsList, {this, &MemoryGame::ParseVocabsList});
}

void MemoryGame::ParseVocabsList(VocabsData vocabs)
{
    vocabsData = std::move(vocabs);
    currentLevel = std::clamp(SavedLevel(), 0, static_cast<int>(levelsInfo.size()) - 1);
    LoadNextBatchVocabs();
}

void MemoryGame::LoadNextBatchVocabs()
{
    const auto batch = ChooseWordBatch(vocabsData, vocabsUserData, currentLevel);
    if (!batch)
        return Abandon("MemoryGame: no category of " + memoryGameData.vocabsList + " has enough words");

    currentLevel = batch->Level;
    _batchRequests = itemsToDownload;
    for (const Card& card : std::span(cardsControllers).first(Level().NumberOfCardsInLevel()))
    {
        const VocabsData::Vocab& word = batch->Words.at(card->Id / 2);
        card->vocabId = word.ID;
        SetStyledText(card->WordText, word.media.text, Model::TextLabelsIDs::MEMORY_GAME_CARD);
        // What cannot be had must not leave the last word's in its place.
        card->vocabSound = nullptr;
        card->FrontTexture->Texture = nullptr;
        SetSoundItem(word.media.audio, fmt::format("{}{}", VOCAB_SOUND_MODEL, card->Id));
        SetImageItem(word.media.image, card->FrontTexture->Object());
    }
}

int& MemoryGame::SavedLevel()
{
    return LastPlayedLevel(vocabsUserData, memoryGameData.templateID, memoryGameData.franchiseID);
}

void MemoryGame::SaveUserDataJson()
{
    SavedLevel() = currentLevel;
    WriteRates(vocabsUserData);
    UserProgressionManager::Instance()->SaveUserData(vocabsUserData);
}

void MemoryGame::OnBtnRestartPauseMenuPopupClick()
{
    SaveUserDataJson();
    OnMissionAbandoned(MissionExitReasonType::Replay);
    ChangeGameState(MemoryGameState::PrepareRound);
    ReportClick(memoryGameData.pausePopup.btnRestart);
}

void MemoryGame::OnBtnExitPauseMenuPopupClick()
{
    SaveUserDataJson();
    OnButtonExitClick(memoryGameData.pausePopup.btnExit, true);
}

void MemoryGame::OnBtnContinueSummaryPopupClick()
{
    ChangeGameState(MemoryGameState::PrepareRound);
    ReportClick(memoryGameData.summaryPopup.btnContinue);
}

void MemoryGame::OnBtnExitSummaryPopupClick()
{
    OnButtonExitClick(memoryGameData.summaryPopup.btnExit, false);
}

}
