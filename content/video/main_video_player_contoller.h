#pragma once

#include <set>

#include "host/animation/tween.h"
#include "host/core/enum_state_machine.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "host/video/video_player.h"

namespace Moonpebble::inline Pages
{

/// Plays one video with controls that fade when they are left alone, and counts the seconds that the child has seen:
/// those that the slider has shown, by playing or by scrubbing.
class MainVideoPlayerContoller : public Component
{
public:
    static constexpr float MILLISECONDS_IN_SECOND = 1000;

    enum class State
    {
        None,
        Playback,
        Scrolling,
    };

    /// In every frame in which the video moves on.
    Event<> OnVideoFrameReady;
    Event<> OnBackButtonClicked;

    Ref<VideoPlayer> videoPlayer;
    Ref<Button> BtnTapOnScreen, BtnPlay, BtnPause, BtnBack;
    /// Holds all the controls.
    Ref<CanvasGroup> VideoControlCanvas;
    Ref<SceneObject> _parentBtnPauseAndPlay;
    /// In milliseconds. Its object also has `PressEvents`.
    Ref<Slider> VideoSlider;
    Ref<SceneObject> VideoSliderBG, VideoSliderBGFill, VideoSliderHandler, bufferedSliderRect;
    Ref<Text> VideoProgress, VideoLeft;

    /// It plays as soon as it has its first frame.
    void Initialize(const std::string& url);
    void Dispose();
    void PlayVideo();
    /// On Android from API level 29 this only mutes.
    void PauseVideo();
    void VideoControlSetActive(bool isActive) const { VideoControlCanvas->SetObjectActive(isActive); }
    void SetSliderValue(float milliseconds) const { VideoSlider->SetValue(milliseconds); }
    int VideoDurationInSeconds() const { return static_cast<int>(_duration); }
    int VideoWatchedPercent() const;
    static void Log(std::string_view message);

    void OnCreated() override;
    void Update() override;

private:
    void OnFirstFrame();
    void OnStalled() { Log("On video player stalled event"); }
    void OnError() { Log("On video player error event"); }
    void ListenForTrouble(bool listens);
    void OnBtnPlay();
    void OnBtnPause();
    void OnSliderDown();
    void OnSliderUp();
    void OnSliderValueChanged();
    void Scrolling_Enter();
    void Scrolling_Exit() { sliderValueChangeDisposable.reset(); }
    void Scrub();
    double SliderSeconds() const;
    void Playback_Update();
    bool IsOpen() const { return fsm.State() != State::None; }
    void UpdateTimeText();
    void UpdateBufferedBar() const;
    void UpdateFadeAnimation();

    EnumStateMachine<State> fsm;
    /// Owns the slider subscription of a scrub.
    std::unique_ptr<Tracked> sliderValueChangeDisposable;
    /// Kept here because a player that breaks off forgets it.
    double _duration = 0;
    std::set<int> _watchedSecondsList;
    Tween fadeVideoControlTween;
    bool _isPaused = false;
    bool _ifAndroidX = false;
};

}
