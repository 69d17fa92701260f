#include "content/video/interactive_video_player_controller.h"

#include "content/video/video_rules.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float FRAMES_BEFORE_MARK = 15;
constexpr float HIDE_ANSWERS_DELAY = 0.5f;
constexpr Color RIGHT_TINT{0, 1, 0, 1}, WRONG_TINT{1, 0, 0, 1};

}

void InteractiveVideoPlayerController::Initialize(InteractivePointsListItem point)
{
    _data = std::move(point);
    _pointLife = std::make_unique<Tracked>();
    VideoPlayer->Open(DownloadManager::Instance()->GetVideoUrl(_data.feedbacks.videoList.high));
    VideoPlayer->Finished.Add(_pointLife.get(), [this] { Finish(); });
    for (int index = 0; index < std::ssize(AnswersButtonsArray); ++index)
        PrepareAnswer(index);
    _state = State::Waiting;
}

void InteractiveVideoPlayerController::PrepareAnswer(int index)
{
    const AnswerButton& button = AnswersButtonsArray.at(index);
    const bool isUsed = index < std::ssize(_data.answersList) &&
                        !DownloadManager::IsResorcePlaceholder(_data.answersList[index].image.staticImage);
    button.Presses->SetObjectActive(isUsed);
    if (!isUsed)
        return;
    button.Presses->Up.Add(_pointLife.get(), [this, index] { OnAnswerClicked(index); });
    button.Picture->Texture = nullptr;
    const auto show = [picture = button.Picture](TexturePtr texture) { picture->Texture = std::move(texture); };
    DownloadManager::Instance()->GetTexture(_data.answersList[index].image.staticImage, {_pointLife.get(), show});
}

void InteractiveVideoPlayerController::Dispose()
{
    _state = State::None;
    _pointLife.reset();
    InteractiveLayer->SetActive(false);
    for (const AnswerButton& button : AnswersButtonsArray)
        button.Picture->Tint = Colors::WHITE;
}

void InteractiveVideoPlayerController::Update()
{
    const Frames& marks = _data.feedbacks.frames;
    if (_state == State::Waiting)
    {
        if (IsNearing(marks.incorrect))
            _state = State::OnNoInput;
        InteractiveLayer->SetActive(_state == State::Waiting &&
                                    CurrentFrame(*VideoPlayer) > static_cast<float>(marks.wait));
    }
    else if ((_state == State::Incorrect || _state == State::OnNoInput) && IsNearing(marks.correct))
        Finish();
}

bool InteractiveVideoPlayerController::IsNearing(int mark) const
{
    return CurrentFrame(*VideoPlayer) > static_cast<float>(mark) - FRAMES_BEFORE_MARK;
}

void InteractiveVideoPlayerController::OnAnswerClicked(int index)
{
    if (_state != State::Waiting)
        return;
    const bool isCorrect = index == _data.correctAnswerID;
    AnswersButtonsArray.at(index).Picture->Tint = isCorrect ? RIGHT_TINT : WRONG_TINT;
    CallAfter(HIDE_ANSWERS_DELAY, {_pointLife.get(), [this] { InteractiveLayer->SetActive(false); }});
    _state = isCorrect ? State::Correct : State::Incorrect;
    const Frames& marks = _data.feedbacks.frames;
    VideoPlayer->Seek(SecondsAtFrame(*VideoPlayer, isCorrect ? marks.correct : marks.incorrect));
}

void InteractiveVideoPlayerController::Finish()
{
    Dispose();
    // Its last picture stays until the episode is back.
    VideoPlayer->Pause();
    OnVideoFinished.Raise();
}

}
