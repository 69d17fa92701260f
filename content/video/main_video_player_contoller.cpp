#include "content/video/main_video_player_contoller.h"

#include "content/video/video_rules.h"
#include "host/animation/tweens.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "server/user/player_data.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float VIDEO_CONTROL_FADE_OUT_DELAY = 2;
constexpr float VIDEO_CONTROL_FADE_OUT_TIME = 1;

}

void MainVideoPlayerContoller::OnCreated()
{
    using Self = MainVideoPlayerContoller;
    _fsm.On(State::Playback, {.Update{this, &Self::Playback_Update}});
    _fsm.On(State::Scrolling, {.Enter{this, &Self::Scrolling_Enter}, .Exit{this, &Self::Scrolling_Exit}});
    _fsm.ChangeState(State::None);
    const auto presses = VideoSlider->GetComponent<PressEvents>();
    presses->Down.Add(this, &MainVideoPlayerContoller::OnSliderDown);
    presses->Up.Add(this, &MainVideoPlayerContoller::OnSliderUp);
    VideoSlider->ValueChanged.Add(this, &MainVideoPlayerContoller::OnSliderValueChanged);
    BtnPlay->Clicked.Add(this, &MainVideoPlayerContoller::OnBtnPlay);
    BtnPause->Clicked.Add(this, &MainVideoPlayerContoller::OnBtnPause);
    BtnBack->Clicked.Add(this, [this] { OnBackButtonClicked.Raise(); });
    BtnTapOnScreen->Clicked.Add(this, &MainVideoPlayerContoller::UpdateFadeAnimation);
    VideoPlayer->FirstFrameReady.Add(this, &MainVideoPlayerContoller::OnFirstFrame);
}

void MainVideoPlayerContoller::Initialize(const std::string& url)
{
    Dispose();
    _ifAndroidX = PlayerData::IfAndroidX();
    ParentBtnPauseAndPlay->SetActive(!_ifAndroidX);
    VideoPlayer->Open(url, false);
    _duration = VideoPlayer->Info().Duration;
    _watchedSecondsList.clear();
    VideoSlider->SetValueWithoutNotify(0);
    UpdateTimeText();
    ListenForTrouble(true);
}

void MainVideoPlayerContoller::Dispose()
{
    ListenForTrouble(false);
    _fadeVideoControlTween.Kill();
    _fsm.ChangeState(State::None);
}

void MainVideoPlayerContoller::ListenForTrouble(bool listens)
{
    VideoPlayer->Stalled.Subscribe(listens, this, &MainVideoPlayerContoller::OnStalled);
    VideoPlayer->Failed.Subscribe(listens, this, &MainVideoPlayerContoller::OnError);
}

void MainVideoPlayerContoller::Log(std::string_view message)
{
    Log::Info("[Video] " + std::string(message));
}

void MainVideoPlayerContoller::OnFirstFrame()
{
    _duration = VideoPlayer->Info().Duration;
    VideoControlSetActive(true);
    VideoSlider->MaxValue = static_cast<float>(_duration) * MILLISECONDS_IN_SECOND;
    OnBtnPlay();
    _fsm.ChangeState(State::Playback);
}

void MainVideoPlayerContoller::PlayVideo()
{
    _isPaused = false;
    VideoPlayer->Play();
    if (_ifAndroidX)
        VideoPlayer->SetMute(false);
}

void MainVideoPlayerContoller::PauseVideo()
{
    _isPaused = true;
    if (_ifAndroidX)
        VideoPlayer->SetMute(true);
    else
        VideoPlayer->Pause();
}

void MainVideoPlayerContoller::OnBtnPlay()
{
    BtnPlay->SetObjectActive(false);
    BtnPause->SetObjectActive(true);
    UpdateFadeAnimation();
    PlayVideo();
}

void MainVideoPlayerContoller::OnBtnPause()
{
    BtnPause->SetObjectActive(false);
    BtnPlay->SetObjectActive(true);
    UpdateFadeAnimation();
    PauseVideo();
}

void MainVideoPlayerContoller::Update()
{
    if (!IsOpen())
        return;
    UpdateBufferedBar();
    _fsm.Update();
}

void MainVideoPlayerContoller::Playback_Update()
{
    if (VideoPlayer->IsSeeking() || VideoPlayer->IsBuffering() || !VideoPlayer->IsPlaying())
        return;
    OnVideoFrameReady.Raise();
    SetSliderValue(VideoSlider->Value() + Time::Delta() * MILLISECONDS_IN_SECOND);
}

void MainVideoPlayerContoller::OnSliderDown()
{
    if (!IsOpen())
        return;
    VideoPlayer->Pause();
    _fsm.ChangeState(State::Scrolling);
}

void MainVideoPlayerContoller::OnSliderUp()
{
    if (_fsm.State() != State::Scrolling)
        return;
    if (!_isPaused)
        VideoPlayer->Play();
    VideoPlayer->Seek(SliderSeconds());
    _fsm.ChangeState(State::Playback);
}

void MainVideoPlayerContoller::OnSliderValueChanged()
{
    UpdateTimeText();
}

void MainVideoPlayerContoller::Scrolling_Enter()
{
    _scrolling = std::make_unique<Tracked>();
    VideoSlider->ValueChanged.Add(_scrolling.get(), [this] { Scrub(); });
    Scrub();
}

void MainVideoPlayerContoller::Scrub()
{
    UpdateFadeAnimation();
    VideoPlayer->SeekFast(SliderSeconds());
}

double MainVideoPlayerContoller::SliderSeconds() const
{
    return VideoSlider->Value() / MILLISECONDS_IN_SECOND;
}

void MainVideoPlayerContoller::UpdateTimeText()
{
    const auto elapsed = static_cast<int>(SliderSeconds());
    VideoProgress->SetValue(FormatVideoTime(elapsed));
    VideoLeft->SetValue(FormatVideoTime(_duration - elapsed));
    _watchedSecondsList.insert(elapsed);
}

int MainVideoPlayerContoller::VideoWatchedPercent() const
{
    constexpr int ALL = 100;
    if (VideoDurationInSeconds() == 0)
        return VideoPlayer->IsFinished() ? ALL : 0;
    return std::min(static_cast<int>(_watchedSecondsList.size()) * ALL / VideoDurationInSeconds(), ALL);
}

void MainVideoPlayerContoller::UpdateBufferedBar() const
{
    const VideoRange buffered = VideoPlayer->Buffered();
    BufferedSliderRect->Place().SetAnchors({buffered.Start, 0}, {buffered.End, 1});
}

void MainVideoPlayerContoller::UpdateFadeAnimation()
{
    if (!VideoControlCanvas->Object()->IsActiveSelf())
        return;
    _fadeVideoControlTween.Kill();
    VideoControlCanvas->SetAlpha(1);
    _fadeVideoControlTween =
        Fade(VideoControlCanvas, 0, VIDEO_CONTROL_FADE_OUT_TIME).Delayed(VIDEO_CONTROL_FADE_OUT_DELAY);
}

}
