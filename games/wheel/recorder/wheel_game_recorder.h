#pragma once

#include "games/wheel/recorder/record_button.h"
#include "games/wheel/recorder/silence_rule.h"
#include "games/wheel/speech/soap_box.h"
#include "host/animation/animator.h"
#include "host/animation/tween.h"

namespace Moonpebble::inline Pages
{

/// Shows and speaks the word, records the child, and has the recording scored.
class WheelGameRecorder : public WheelGamePart
{
public:
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr float MAX_WIDTH_FOR_CARD_IMAGE = 220, MAX_HEIGHT_FOR_CARD_IMAGE = 220;

    Ref<CanvasGroup> canvasGroup;
    Ref<RawImage> Item;
    Ref<Text> Label;
    Ref<RecordButton> Button;
    Ref<RawImage> recObjImage;
    /// The result's bar.
    Ref<Image> Fill;
    Ref<Animator> recordAnimator, baseAnimator, waitForResultAnimator;
    Ref<SceneObject> recObj, recProcessing, recActive, vocabCTA, recPlay;
    Ref<SceneObject> Background, progressFill, progressBackground;

    /// The service's last reply, until the page clears it.
    std::optional<SoapBox::Respond> Result;

    bool Show() const { return Object()->IsActiveSelf(); }
    void SetShow(bool isShown);
    void Set(const PageRecords::ImageItem& image, const ImageLoader& setImageItem, std::string sound, std::string text);
    bool HasAttempts() const { return currentAttempt < MAX_ATTEMPTS; }

    void RenderReadyToRecord();
    /// Speaks the word, and then invites the child to press.
    void PrepareRecorder();
    void EnableRecordButton(bool enable) { Button->SetEnabled(enable); }
    void AnimateProgressBar(int score);
    void AnimateHideProgressBar();
    /// After the child may have switched the music.
    void UpdateMuteInfo();

    void StartRecord();
    void HoldStart() { isHold = true; }
    void FinishRecord();
    void PlayRecord();

    void OnActivated() override;
    void OnDeactivated() override;
    void Update() override;

private:
    enum class Attempt
    {
        Ready,
        Recording,
        Recorded,
    };

    /// Ends with the panel's activity, unlike `CallAfter`.
    RoutineHandle After(double seconds, Callback<> action);
    void FixAspect();
    void PlayVocab();
    void VocabCallToAction() { Reactivate(vocabCTA); }
    void PlayVocabSound();
    void RenderRecActive();

    Routine StartRecordRoutine();
    /// Has the recording scored, and shows the reply.
    Routine Verify(Bytes wav, std::string word, double showResultTime);
    Routine WaitForResultAnimation(double showResultTime, std::optional<SoapBox::Respond> reply);
    void OnRespond(std::optional<SoapBox::Respond> reply);
    void SetProgressBarColor(float value, float time);

    void TryMute();
    void TryUnMute();

    Attempt _attempt = Attempt::Ready;
    int currentAttempt = 0;
    std::string _word, _sound;
    /// The capture while it runs, and then what was cut from it.
    AudioClipPtr _audioClip;
    /// The game time of the next check for silence.
    double _timer = 0;
    SilenceRule _silence;
    bool isHold = false;
    /// It is the panel that has muted the music, and not the child.
    bool _hasMuted = false;
    RoutineHandle _startRoutine, _playback;
};

/// The panel, hidden.
Ref<WheelGameRecorder> BuildRecorder(Builder root);

}
