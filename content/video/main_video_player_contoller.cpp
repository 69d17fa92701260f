/*
 * Plays a full video with its controls, keeping the slider, in milliseconds, as the clock from
 * which elapsed time, seek targets and watched seconds are taken. Initialize opens the clip, the
 * first frame starts Playback, and each update then moves the slider by the time passed. Pressing
 * the slider switches to Scrolling, where it leads and the player follows; letting go seeks there
 * and returns to Playback. The child's own pause is remembered apart from the player's state, so
 * it outlasts a drag.
 */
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

// The controls are gone three seconds after the last touch: two of waiting and one of fading.
constexpr float VIDEO_CONTROL_FADE_OUT_DELAY = 2;
constexpr float VIDEO_CONTROL_FADE_OUT_TIME = 1;

}

void MainVideoPlayerContoller::OnCreated()
{
    using Self = MainVideoPlayerContoller;
    fsm.On(State::Playback, {.Update{this, &Self::Playback_Update}});
    fsm.On(State::Scrolling, {.Enter{this, &Self::Scrolling_Enter}, .Exit{this, &Self::Scrolling_Exit}});
    fsm.ChangeState(State::None);
    const auto presses = VideoSlider->GetComponent<PressEvents>();
    presses->Down.Add(this, &MainVideoPlayerContoller::OnSliderDown);
    presses->Up.Add(this, &MainVideoPlayerContoller::OnSliderUp);
    VideoSlider->ValueChanged.Add(this, &MainVideoPlayerContoller::OnSliderValueChanged);
    BtnPlay->Clicked.Add(this, &MainVideoPlayerContoller::OnBtnPlay);
    BtnPause->Clicked.Add(this, &MainVideoPlayerContoller::OnBtnPause);
    BtnBack->Clicked.Add(this, [this] { OnBackButtonClicked.Raise(); });
    BtnTapOnScreen->Clicked.Add(this, &MainVideoPlayerContoller::UpdateFadeAnimation);
    videoPlayer->FirstFrameReady.Add(this, &MainVideoPlayerContoller::OnFirstFrame);
}

void MainVideoPlayerContoller::Initialize(const std::string& url)
{
    // Drops the listeners, fade and state of the clip before, so Initialize may be called
    // repeatedly.
    Dispose();
    _ifAndroidX = PlayerData::IfAndroidX();
    _parentBtnPauseAndPlay->SetActive(!_ifAndroidX);
    videoPlayer->Open(url, false);
    _duration = videoPlayer->Info().Duration;
    _watchedSecondsList.clear();
    // Set silently, then the text is refreshed by hand, as the slider may already stand at 0 and
    // report no change. The refresh also enters second 0 in the list just cleared.
    VideoSlider->SetValueWithoutNotify(0);
    UpdateTimeText();
    ListenForTrouble(true);
}

void MainVideoPlayerContoller::Dispose()
{
    ListenForTrouble(false);
    fadeVideoControlTween.Kill();
    fsm.ChangeState(State::None);
}

void MainVideoPlayerContoller::ListenForTrouble(bool listens)
{
    videoPlayer->Stalled.Subscribe(listens, this, &MainVideoPlayerContoller::OnStalled);
    videoPlayer->Failed.Subscribe(listens, this, &MainVideoPlayerContoller::OnError);
}

void MainVideoPlayerContoller::Log(std::string_view message)
{
    Log::Info("[Video] " + std::string(message));
}

void MainVideoPlayerContoller::OnFirstFrame()
{
    // Read again, as the length found right after opening may not have been known yet.
    _duration = videoPlayer->Info().Duration;
    // UpdateFadeAnimation does nothing while the controls are inactive, so they are switched on
    // before OnBtnPlay starts the fade.
    VideoControlSetActive(true);
    // Set before Playback begins to move the slider; a clip of 90 seconds gives 90000.
    VideoSlider->MaxValue = static_cast<float>(_duration) * MILLISECONDS_IN_SECOND;
    OnBtnPlay();
    fsm.ChangeState(State::Playback);
}

void MainVideoPlayerContoller::PlayVideo()
{
    _isPaused = false;
    videoPlayer->Play();
    if (_ifAndroidX)
        videoPlayer->SetMute(false);
}

void MainVideoPlayerContoller::PauseVideo()
{
    _isPaused = true;
    // In this mode a pause only silences the clip, which runs on; PlayVideo gives the sound back.
    if (_ifAndroidX)
        videoPlayer->SetMute(true);
    else
        videoPlayer->Pause();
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
    fsm.Update();
}

void MainVideoPlayerContoller::Playback_Update()
{
    // The slider moves by frame time and not by the player's position, so it must stand still
    // whenever the picture does, or it would run ahead.
    if (videoPlayer->IsSeeking() || videoPlayer->IsBuffering() || !videoPlayer->IsPlaying())
        return;
    OnVideoFrameReady.Raise();
    SetSliderValue(VideoSlider->Value() + Time::Delta() * MILLISECONDS_IN_SECOND);
}

void MainVideoPlayerContoller::OnSliderDown()
{
    if (!IsOpen())
        return;
    // Pauses the player directly. PauseVideo would set _isPaused, and OnSliderUp could no longer
    // tell whether the child had paused.
    videoPlayer->Pause();
    fsm.ChangeState(State::Scrolling);
}

void MainVideoPlayerContoller::OnSliderUp()
{
    // A press that began while no video was open never entered Scrolling, so its release is
    // ignored.
    if (fsm.State() != State::Scrolling)
        return;
    if (!_isPaused)
        videoPlayer->Play();
    videoPlayer->Seek(SliderSeconds());
    fsm.ChangeState(State::Playback);
}

void MainVideoPlayerContoller::OnSliderValueChanged()
{
    UpdateTimeText();
}

void MainVideoPlayerContoller::Scrolling_Enter()
{
    sliderValueChangeDisposable = std::make_unique<Tracked>();
    // A second handler with its own owner, added for the drag only: in Playback the slider moves
    // by itself, and seeking on each of those moves would disturb the clip.
    VideoSlider->ValueChanged.Add(sliderValueChangeDisposable.get(), [this] { Scrub(); });
    // Covers the press itself, which may have moved the slider before the handler was there.
    Scrub();
}

void MainVideoPlayerContoller::Scrub()
{
    UpdateFadeAnimation();
    videoPlayer->SeekFast(SliderSeconds());
}

double MainVideoPlayerContoller::SliderSeconds() const
{
    return VideoSlider->Value() / MILLISECONDS_IN_SECOND;
}

void MainVideoPlayerContoller::UpdateTimeText()
{
    // Cut to whole seconds: 61900 on the slider is second 61. Seconds passed over by dragging are
    // entered in the list too.
    const auto elapsed = static_cast<int>(SliderSeconds());
    VideoProgress->SetValue(FormatVideoTime(elapsed));
    VideoLeft->SetValue(FormatVideoTime(_duration - elapsed));
    _watchedSecondsList.insert(elapsed);
}

int MainVideoPlayerContoller::VideoWatchedPercent() const
{
    constexpr int ALL = 100;
    // Avoids dividing by zero while the length is unknown; then only a finished clip counts as
    // watched.
    if (VideoDurationInSeconds() == 0)
        return videoPlayer->IsFinished() ? ALL : 0;
    // Multiplies first, as whole-number division would turn 45 of 90 seconds into 0 instead of 50.
    // The cap is needed because seconds 0 to 60 of a one-minute clip make 61 entries, or 101
    // percent.
    return std::min(static_cast<int>(_watchedSecondsList.size()) * ALL / VideoDurationInSeconds(), ALL);
}

void MainVideoPlayerContoller::UpdateBufferedBar() const
{
    const VideoRange buffered = videoPlayer->Buffered();
    // The buffered range serves directly as anchors, so 0 to 0.5 fills the left half of the bar.
    bufferedSliderRect->Place().SetAnchors({buffered.Start, 0}, {buffered.End, 1});
}

void MainVideoPlayerContoller::UpdateFadeAnimation()
{
    if (!VideoControlCanvas->Object()->IsActiveSelf())
        return;
    // The old fade must end before the controls are made opaque, or it would go on dimming them
    // beside the new one.
    fadeVideoControlTween.Kill();
    VideoControlCanvas->SetAlpha(1);
    fadeVideoControlTween =
        Fade(VideoControlCanvas, 0, VIDEO_CONTROL_FADE_OUT_TIME).Delayed(VIDEO_CONTROL_FADE_OUT_DELAY);
}

}
