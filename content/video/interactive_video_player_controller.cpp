/*
 * Steers a question clip by comparing its current frame, on each update, with marks in the point's
 * data. Initialize opens the clip and enters Waiting; an answer jumps to the matching reply, while
 * silence lets the clip run on. The code relies on the wrong reply lying before the right one in
 * the clip. All endings meet in Finish, which cleans up, pauses the player and tells the
 * listeners.
 */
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
    // Starting from the stored style keeps tints from piling up, and makes an empty outcome a
    // plain reset.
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
    // Needs no update handler: the right reply plays to the end of the clip, where OnClipFinished
    // ends the point.
    fsm.On(State::Correct, {.Enter{this, [this] { SeekTo(data.feedbacks.frames.correct); }}});
    fsm.On(State::Incorrect,
           {.Enter{this, [this] { SeekTo(data.feedbacks.frames.incorrect); }}, .Update{this, &Self::Incorrect_Update}});
    // No seek here, since the clip is already running up to the wrong reply; only the answers have
    // to go.
    fsm.On(State::OnNoInput, {.Enter{this, &Self::HideAnswers}, .Update{this, &Self::OnNoInput_Update}});
    fsm.On(State::Finish, {.Enter{this, &Self::Finish_Enter}});
    fsm.ChangeState(State::None);
}

void InteractiveVideoPlayerController::Initialize(InteractivePointsListItem point)
{
    data = std::move(point);
    videoPlayer->Open(DownloadManager::Instance()->GetVideoUrl(data.feedbacks.videoList.high));
    // Replacing the owner drops the taps of the point before, which would otherwise answer along
    // with the new ones.
    buttonsDisposable = std::make_unique<Tracked>();
    timerDisposable.Stop();
    textureHolder = std::make_shared<std::vector<TexturePtr>>(answersImageArray.size());
    // Removed first so that a second Initialize without Dispose does not leave two handlers.
    videoPlayer->Finished.Remove(this);
    videoPlayer->Finished.Add(this, &InteractiveVideoPlayerController::OnClipFinished);
    for (int index = 0; index < std::ssize(answersButtonsArray); ++index)
        PrepareAnswer(index);
    fsm.ChangeState(State::Waiting);
}

void InteractiveVideoPlayerController::PrepareAnswer(int index)
{
    const AnswerButton& button = answersButtonsArray.at(index);
    // The size test comes first and guards the lookup behind it. Four buttons with three answers
    // hide button 3; an answer whose picture is a placeholder hides its button as well.
    const bool isUsed = index < std::ssize(data.answersList) &&
                        !DownloadManager::IsResorcePlaceholder(data.answersList[index].image.staticImage);
    button.Presses->SetObjectActive(isUsed);
    if (!isUsed)
        return;
    button.Presses->Up.Add(buttonsDisposable.get(), [this, index] { OnAnswerClicked(index); });
    answersImageArray.at(index)->Texture = nullptr;
    DownloadManager::Instance()->GetTexture(data.answersList[index].image.staticImage,
                                            {this, &InteractiveVideoPlayerController::OnPictureArrived}, textureHolder,
                                            index);
}

void InteractiveVideoPlayerController::OnPictureArrived(const DownloadManager::TextureList& list,
                                                        const TexturePtr& texture, int index)
{
    // Compares the list's identity, not its contents. After Dispose the holder is null, so late
    // pictures match nothing.
    if (list != textureHolder)
        return;
    list->at(index) = texture;
    answersImageArray.at(index)->Texture = texture;
}

void InteractiveVideoPlayerController::Dispose()
{
    videoPlayer->Finished.Remove(this);
    fsm.ChangeState(State::None);
    buttonsDisposable.reset();
    timerDisposable.Stop();
    textureHolder.reset();
    HideAnswers();
    for (const Ref<RawImage>& picture : answersImageArray)
        picture->Tint = Colors::WHITE;
    for (const AnswerButton& button : answersButtonsArray)
        ColourCard(button, {});
}

void InteractiveVideoPlayerController::Waiting_Update()
{
    const Frames& marks = data.feedbacks.frames;
    // With wait at 200 and incorrect at 500, the answers are up from just past frame 200 until
    // just past 485, when the child's time is over.
    if (CurrentFrame(*videoPlayer) > static_cast<float>(marks.wait))
        interactiveLayer->SetActive(true);
    if (IsNearing(marks.incorrect))
        fsm.ChangeState(State::OnNoInput);
}

void InteractiveVideoPlayerController::Incorrect_Update()
{
    // The wrong reply ends where the right one begins, so stopping short of that mark keeps the
    // right answer from being shown.
    if (IsNearing(data.feedbacks.frames.correct))
        fsm.ChangeState(State::Finish);
}

bool InteractiveVideoPlayerController::IsNearing(int mark) const
{
    // Tests for having passed a point, not for equality, as the clip may move several frames
    // between two updates. A mark of 300 is near from just past 285.
    return CurrentFrame(*videoPlayer) > static_cast<float>(mark) - FRAMES_BEFORE_MARK;
}

void InteractiveVideoPlayerController::OnAnswerClicked(int index)
{
    // A press that began while the answers were up may end after they are gone.
    if (fsm.State() != State::Waiting)
        return;
    // The first answer is final: dropping the owner takes the taps off all the buttons.
    buttonsDisposable.reset();
    // The id is matched with the button's index, so it counts from zero in the order of the
    // answers.
    const bool isCorrect = index == data.correctAnswerID;
    answersImageArray.at(index)->Tint = isCorrect ? RIGHT_TINT : WRONG_TINT;
    ColourCard(answersButtonsArray.at(index), isCorrect ? Palette::GREEN : Palette::RED);
    // Leaves the colours visible for half a second. Waiting_Update no longer runs after the state
    // change below, so it cannot bring the layer back.
    timerDisposable = CallAfter(HIDE_ANSWERS_DELAY, {this, [this] { HideAnswers(); }});
    fsm.ChangeState(isCorrect ? State::Correct : State::Incorrect);
}

void InteractiveVideoPlayerController::SeekTo(int mark) const
{
    videoPlayer->Seek(SecondsAtFrame(*videoPlayer, mark));
}

void InteractiveVideoPlayerController::Finish_Enter()
{
    // Cleans up before the event is raised, so that a listener may start the next point at once
    // without having it wiped.
    Dispose();
    // Its last picture stays until the episode is back.
    videoPlayer->Pause();
    OnVideoFinished.Raise();
}

}
