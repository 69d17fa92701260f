#include "content/video/interactive_video_player_controller.h"

#include "app/look/look.h"
#include "content/video/video_rules.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float FRAMES_BEFORE_MARK = 15;
constexpr float HIDE_ANSWERS_DELAY = 0.5f;
constexpr Color RIGHT_TINT{0, 1, 0, 1}, WRONG_TINT{1, 0, 0, 1};

void ColourCard(const InteractiveVideoPlayerController::AnswerButton& button, std::optional<Color> outcome)
{
    if (!button.Card)
        return;
    button.Card->Style = button.CardStyle;
    if (outcome)
    {
        button.Card->Style.Border.Tint = *outcome;
        button.Card->Style.Fill = Palette::Lighter(*outcome, 0.82f);
        button.Card->Style.FillBottom = Palette::Lighter(*outcome, 0.62f);
    }
}

}

void InteractiveVideoPlayerController::OnCreated()
{
    using Self = InteractiveVideoPlayerController;
    fsm.On(State::Waiting, {.Update{this, &Self::Waiting_Update}});
    fsm.On(State::Correct, {.Enter{this, [this] { SeekTo(data.feedbacks.frames.correct); }}});
    fsm.On(State::Incorrect,
           {.Enter{this, [this] { SeekTo(data.feedbacks.frames.incorrect); }}, .Update{this, &Self::Incorrect_Update}});
    fsm.On(State::OnNoInput, {.Enter{this, &Self::HideAnswers}, .Update{this, &Self::OnNoInput_Update}});
    fsm.On(State::Finish, {.Enter{this, &Self::Finish_Enter}});
    fsm.ChangeState(State::None);
}

void InteractiveVideoPlayerController::Initialize(InteractivePointsListItem point)
{
    data = std::move(point);
    _pointLife = std::make_unique<Tracked>();
    videoPlayer->Open(DownloadManager::Instance()->GetVideoUrl(data.feedbacks.videoList.high));
    videoPlayer->Finished.Add(_pointLife.get(), [this] { fsm.ChangeState(State::Finish); });
    for (int index = 0; index < std::ssize(answersButtonsArray); ++index)
        PrepareAnswer(index);
    fsm.ChangeState(State::Waiting);
}

void InteractiveVideoPlayerController::PrepareAnswer(int index)
{
    const AnswerButton& button = answersButtonsArray.at(index);
    const bool isUsed = index < std::ssize(data.answersList) &&
                        !DownloadManager::IsResorcePlaceholder(data.answersList[index].image.staticImage);
    button.Presses->SetObjectActive(isUsed);
    if (!isUsed)
        return;
    button.Presses->Up.Add(_pointLife.get(), [this, index] { OnAnswerClicked(index); });
    button.Picture->Texture = nullptr;
    const auto show = [picture = button.Picture](TexturePtr texture) { picture->Texture = std::move(texture); };
    DownloadManager::Instance()->GetTexture(data.answersList[index].image.staticImage, {_pointLife.get(), show});
}

void InteractiveVideoPlayerController::Dispose()
{
    fsm.ChangeState(State::None);
    _pointLife.reset();
    HideAnswers();
    for (const AnswerButton& button : answersButtonsArray)
    {
        button.Picture->Tint = Colors::WHITE;
        ColourCard(button, {});
    }
}

void InteractiveVideoPlayerController::Waiting_Update()
{
    const Frames& marks = data.feedbacks.frames;
    if (CurrentFrame(*videoPlayer) > static_cast<float>(marks.wait))
        interactiveLayer->SetActive(true);
    if (IsNearing(marks.incorrect))
        fsm.ChangeState(State::OnNoInput);
}

void InteractiveVideoPlayerController::Incorrect_Update()
{
    if (IsNearing(data.feedbacks.frames.correct))
        fsm.ChangeState(State::Finish);
}

bool InteractiveVideoPlayerController::IsNearing(int mark) const
{
    return CurrentFrame(*videoPlayer) > static_cast<float>(mark) - FRAMES_BEFORE_MARK;
}

void InteractiveVideoPlayerController::OnAnswerClicked(int index)
{
    if (fsm.State() != State::Waiting)
        return;
    const bool isCorrect = index == data.correctAnswerID;
    const AnswerButton& button = answersButtonsArray.at(index);
    button.Picture->Tint = isCorrect ? RIGHT_TINT : WRONG_TINT;
    ColourCard(button, isCorrect ? Palette::GREEN : Palette::RED);
    CallAfter(HIDE_ANSWERS_DELAY, {_pointLife.get(), [this] { HideAnswers(); }});
    fsm.ChangeState(isCorrect ? State::Correct : State::Incorrect);
}

void InteractiveVideoPlayerController::SeekTo(int mark) const
{
    videoPlayer->Seek(SecondsAtFrame(*videoPlayer, mark));
}

void InteractiveVideoPlayerController::Finish_Enter()
{
    Dispose();
    // Its last picture stays until the episode is back.
    videoPlayer->Pause();
    OnVideoFinished.Raise();
}

}
