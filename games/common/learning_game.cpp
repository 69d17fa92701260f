/*
 * Does the work the learning games share: background, pop-ups, content files, sounds and saved
 * stars. BuildGameBase copies the record, then dresses the controls that the template made and
 * binds their clicks. Each content file is counted when requested and again once its callback has
 * run; until the page is loaded the base class does the second count, later this class does it
 * alone. UntilInHand polls those counts so that a game can wait for late files in the middle of
 * play.
 */
#include "games/common/learning_game.h"

#include "app/ioc_container.h"
#include "app/pages/way_out.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/texts/fonts_manager.h"
#include "games/common/effect_sound.h"
#include "games/common/stars_controller.h"
#include "host/device/device.h"
#include "server/cms/cms_constants.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline Pages
{

void LearningGame::Inject(Container& container)
{
    GamePage::Inject(container);
    // Follows the base class's own injection, and hands the container Construct to supply the
    // three services for progress.
    container.Call(this, &LearningGame::Construct);
}

void LearningGame::Construct(Ref<ServerUserProgressSystem> serverUserProgressSystem,
                             Ref<UserProgressModel> userProgressModel, Ref<IUserAchievedProgress> userProgress)
{
    _serverUserProgressSystem = std::move(serverUserProgressSystem);
    _userProgressModel = std::move(userProgressModel);
    _userProgress = std::move(userProgress);
}

void LearningGame::BuildGameBase(const GameData& data, Model::TemplateType genericType)
{
    // Copied first, because the background, the pause pop-up and later clicks all read the copy.
    _data = data;
    BuildBackground(genericType);
    SetImageItem(_data.btnPause.image, BtnPause->Object());
    BtnPause->Clicked.Add(this, &LearningGame::OnBtnPauseClick);
    BuildPausePopup();
}

void LearningGame::BuildBackground(Model::TemplateType genericType)
{
    SetImageItem(_data.background, Background);
    if (_data.backgroundAnimationImage.staticImage.empty())
        return SetBackgroundAnimation(_data.templateID);

    // The generic animation lends its moving particles, and each then gets the record's picture in
    // place of its own.
    SetBackgroundAnimation(genericType);
    if (const auto animation = BackgroundAnimation())
        for (const Holder& particle : animation->Particles)
            SetImageItem(_data.backgroundAnimationImage, particle);
}

void LearningGame::BuildPausePopup()
{
    // PauseMenu_Template must be set by now; BuildGameStage does that.
    const auto popup = pauseMenuPopupController = Instantiate(PauseMenu_Template, Object());
    popup->BtnRestart->Clicked.Add(this, &LearningGame::OnBtnRestartPauseMenuPopupClick);
    popup->BtnExit->Clicked.Add(this, &LearningGame::OnBtnExitPauseMenuPopupClick);
    popup->BtnContinue->Clicked.Add(this, &LearningGame::OnBtnContinuePauseMenuPopupClick);

    const PausePop& data = _data.pausePopup;
    SetImageItem(data.background, popup->BackGround);
    SetImageItem(data.btnRestart.image, popup->BtnRestart->Object());
    SetImageItem(data.btnContinue.image, popup->BtnContinue->Object());
    SetImageItem(data.btnSoundOn.image, popup->BtnSoundOn->Object());
    SetImageItem(data.btnSoundOff.image, popup->BtnSoundOff->Object());
    SetImageItem(data.btnExit.image, popup->BtnExit->Object());
}

void LearningGame::BuildBestScorePopup(const BestScorePopUp& data)
{
    const auto popup = bestScorePopupController = Instantiate(BestScorePopup_Template, Object());
    // The button's record is captured by copy, since the handler runs long after the caller's data
    // may be gone.
    popup->BtnClose->Clicked.Add(this, [this, button = data.btnClose] { OnBtnCloseBestScorePopupClick(button); });
    SetImageItem(data.background, popup->BackGround);
    SetImageItem(data.btnClose.image, popup->BtnClose->Object());
    SetImageItem(data.trophy, popup->TrophyPictureObject);
    SetStyledText(popup->TitleText, data.title, Model::TextLabelsIDs::SUMMARY_POPUP_TITLE);
}

void LearningGame::BuildStars(const Star& data, const StarsController& stars)
{
    SetImageItem(data.full, stars.StarFullImage->Object());
    SetImageItem(data.empty, stars.StarEmptyImage->Object());
}

void LearningGame::LoadContentText(const std::string& name, Callback<const std::string&> loaded)
{
    const auto missing = [=, this] { Abandon("Cannot load " + name); };
    // The download manager does not answer for such a name.
    if (IsHaveKey(name, CMSConstants::GoToBackPageKey))
        return missing();

    // Counted before the request goes out, so that an answer can't be counted ahead of its own
    // request.
    ++itemsToDownload;
    const auto arrived = [=, this](const std::string&, const std::string& text) {
        // The callback runs before the file counts as in, because it may request more. If the
        // fifth of five files asks for two pictures, the count goes to 5 of 7 and not to a
        // premature 5 of 5.
        loaded(text);
        OnItemDownloaded();
    };
    DownloadManager::Instance()->GetJSon(name, {this, arrived}, {this, missing});
}

void LearningGame::OnItemDownloaded()
{
    // The counter still has to move after loading, or AreAllItemsIn would stay false after the
    // first late request.
    if (IsPageLoaded())
        ++itemsDownloaded;
    else
        GamePage::OnItemDownloaded();
}

Routine LearningGame::UntilInHand(int since)
{
    bool isTold = false;
    // Both conditions are needed: the counters cover answered requests, while items on their way
    // may still be outstanding when the counters agree.
    while (!AreAllItemsIn() || HasItemsOnTheirWay(since))
    {
        // The connection is asked about only when the wait is for the network and the child hasn't
        // been told yet. The flag keeps the pop-up from opening again at every frame.
        if (!isTold && IsWaitingForTheNetwork(since) && !Service<Device>().IsInternetReachable())
        {
            isTold = true;
            IocContainer::Instance()->PopUpSystem->OpenNoInternetConnectionPopUp({});
        }
        AWAIT(NextFrame());
    }
}

void LearningGame::SetSoundIntoHolder(const AudioClipPtr& clip)
{
    // The base class keeps its own handling, and SetSound then files the clip for GetSound to
    // find.
    GamePage::SetSoundIntoHolder(clip);
    SetSound(clip);
}

std::optional<int> LearningGame::NumberAfter(std::string_view prefix, const AudioClip& clip)
{
    if (!clip.Name().starts_with(prefix))
        return std::nullopt;
    // Whatever follows the prefix is read as the number: with the prefix "card_", the clip
    // "card_12" gives 12. It must begin with a number, as std::stoi throws otherwise.
    return std::stoi(clip.Name().substr(prefix.size()));
}

void LearningGame::OnBtnPauseClick()
{
    pauseMenuPopupController->Show(GetSound(Model::Sound::POP_UP_IN));
    ReportClick(_data.btnPause);
}

void LearningGame::OnBtnContinuePauseMenuPopupClick()
{
    pauseMenuPopupController->Hide();
    ReportClick(_data.pausePopup.btnContinue);
}

void LearningGame::OnButtonExitClick(const ButtonItem& button, bool exitFromPausePopup)
{
    // The abandoned mission is reported before the click that leads away from the page.
    if (exitFromPausePopup)
        OnMissionAbandoned(MissionExitReasonType::Exit);
    OnButtonItemClick(WayOut(button));
}

void LearningGame::OnBtnCloseBestScorePopupClick(const ButtonItem& button)
{
    bestScorePopupController->Hide();
    ReportClick(button);
}

void LearningGame::SetObjectsCollectionActiveState(const std::vector<Ref<SceneObject>>& objects, bool state)
{
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(state);
}

void LearningGame::PlaySound(Model::Sound sound) const
{
    PlayEffect(GetSound(sound));
}

void LearningGame::SynchronizeUserProgress(int stars, Callback<const BaseResponseWithoutData&> replied) const
{
    // The model is updated first, because the next line sends what the model holds. With 40 stars
    // on the account and 3 won, 43 is set and then saved; the sum is a new total, so a second call
    // would add the stars again.
    _userProgressModel->SetUserAchievedProgress(_userProgress->Progress().Value() + stars);
    _serverUserProgressSystem->SaveProgress(_userProgressModel->GetUserProgressData(), std::move(replied));
}

}
