/*
 * Takes the child through one word: the panel opens with its button off, speaks the word, invites
 * a press, records, and sends the sound for scoring. The path runs from StartRecord through its
 * routine to FinishRecord, which Update calls on silence and others may call directly, then
 * through Verify to OnRespond. The state in _attempt moves from Ready to Recording to Recorded,
 * and each step checks it, so a delayed call that comes too late does nothing. Recording and
 * playback mute the background music, and _hasMuted remembers whether it is this panel's task to
 * bring it back.
 */
#include "games/wheel/recorder/wheel_game_recorder.h"

#include "app/audio/audio_manager.h"
#include "app/look/look.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/texts/language_manager.h"
#include "games/wheel/recorder/capture.h"
#include "games/wheel/speech/wave.h"
#include "games/wheel/wheel_game.h"
#include "host/animation/tweens.h"
#include "host/audio/microphone.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/device/device.h"
#include "server/analytics/analytics_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr double ENTRANCE_TIME = 1.3;
constexpr double HIDE_TIME = 0.33;
constexpr double WORD_DELAY = 0.3;
constexpr double INVITATION_DELAY = 2;
/// Lets the button's own sound pass.
constexpr double MICROPHONE_DELAY = 0.3;

Routine Delayed(double seconds, Callback<> action)
{
    AWAIT(Seconds(seconds));
    action();
}

}

RoutineHandle WheelGameRecorder::After(double seconds, Callback<> action)
{
    return StartRoutine(Delayed(seconds, std::move(action)));
}

void WheelGameRecorder::SetShow(bool isShown)
{
    if (isShown)
        SetObjectActive(true);
    else if (Show())
    {
        // The object stays active while the hiding animation plays, so Show() remains true for
        // that third of a second.
        baseAnimator->SetTrigger("hide");
        After(HIDE_TIME, {this, [this] { SetObjectActive(false); }});
    }
}

void WheelGameRecorder::OnActivated()
{
    currentAttempt = 0;
    // A tween still running from the last word would write over the zero set next.
    KillTweens(Fill);
    Fill->FillAmount = 0;
    RenderReadyToRecord();
    EnableRecordButton(false);
    After(ENTRANCE_TIME, {this, &WheelGameRecorder::PrepareRecorder});
}

void WheelGameRecorder::OnDeactivated()
{
    // The microphone closes with its clip.
    _audioClip = nullptr;
    // The routines end with the panel, so the unmuting that PlayRecord has scheduled would not
    // come; it is done here instead.
    TryUnMute();
}

void WheelGameRecorder::Set(const PageRecords::ImageItem& image, const ImageLoader& setImageItem, std::string sound,
                            std::string text)
{
    _sound = std::move(sound);
    _word = std::move(text);
    Label->SetValue(LanguageManager::GetText(_word));
    // FixAspect reads the texture's size, so it runs as the loader's callback and not here, where
    // there is no picture yet.
    Item->Texture = nullptr;
    setImageItem(image, Item->Object(), {this, &WheelGameRecorder::FixAspect});
}

void WheelGameRecorder::FixAspect()
{
    const Vec2 size = Item->Texture->Size();
    Item->Place().SetSize(size);
    Item->Place().SetScale(size.x > MAX_WIDTH_FOR_CARD_IMAGE    ? MAX_WIDTH_FOR_CARD_IMAGE / size.x
                           : size.y > MAX_HEIGHT_FOR_CARD_IMAGE ? MAX_HEIGHT_FOR_CARD_IMAGE / size.y
                                                                : 1);
}

// Returns the state to Ready, without which StartRecord refuses to run. The attempts used so far
// are kept; OnActivated is what resets them.
void WheelGameRecorder::RenderReadyToRecord()
{
    _attempt = Attempt::Ready;
    isHold = false;
    canvasGroup->SetAlpha(1);
    recObj->SetActive(true);
    recObjImage->SetEnabled(true);
    for (const auto& object : {vocabCTA, recPlay, recActive, recProcessing})
        object->SetActive(false);
}

void WheelGameRecorder::PrepareRecorder()
{
    PlayVocab();
    After(INVITATION_DELAY, {this, &WheelGameRecorder::RenderRecActive});
}

void WheelGameRecorder::PlayVocab()
{
    if (_attempt != Attempt::Ready)
        return;
    VocabCallToAction();
    recActive->SetActive(false);
    After(WORD_DELAY, {this, &WheelGameRecorder::PlayVocabSound});
}

void WheelGameRecorder::PlayVocabSound()
{
    if (_attempt != Attempt::Ready)
        return;
    // A word whose sound never arrived can still be said.
    const AudioClipPtr clip = Game()->GetSound(_sound);
    if (clip)
        AudioManager::Instance()->PlaySound(clip, Model::SoundType::VOICE);
    // The state is checked again when the sound ends, since it may have left Ready while the word
    // was being spoken. Without a clip the delay is zero, and the button comes on without a wait
    // for sound.
    const auto enable = [this] {
        if (_attempt == Attempt::Ready)
            EnableRecordButton(true);
    };
    After(clip ? clip->Length() : 0, {this, enable});
}

void WheelGameRecorder::RenderRecActive()
{
    if (_attempt == Attempt::Ready)
        Reactivate(recActive);
}

void WheelGameRecorder::StartRecord()
{
    if (_attempt != Attempt::Ready)
        return;
    _attempt = Attempt::Recording;
    ++currentAttempt;
    // Until the microphone delivers a new clip, Update must find none here, or it would measure
    // the previous recording. The silence rule starts afresh for the same reason: old levels would
    // distort its average.
    _audioClip = nullptr;
    _silence = {};
    AudioManager::Instance()->StopVoice();
    TryMute();
    recActive->SetActive(true);
    recordAnimator->SetTrigger("record");
    _startRoutine = StartRoutine(StartRecordRoutine());
    AnalyticsManager::Instance()->RecordAnalyticsEventUIInteraction();
}

Routine WheelGameRecorder::StartRecordRoutine()
{
    AWAIT(Seconds(MICROPHONE_DELAY));
    const bool isIos = Service<Device>().IsIos();
    Microphone& microphone = Service<Microphone>();
    // On iOS the permission is asked for again each frame while the answer is ShouldAsk. Any other
    // answer ends the loop, and the check below then decides by HasPermission.
    while (isIos && !microphone.HasPermission() && microphone.RequestPermission() == PermissionAnswer::ShouldAsk)
        AWAIT(NextFrame());
    // Not a try that went unheard: nothing could hear it.
    if ((isIos && !microphone.HasPermission()) || microphone.Devices().empty())
    {
        TryUnMute();
        Game()->LeaveWithoutMicrophone();
        co_return;
    }

    const auto capture = isIos ? StartRecordiOS() : StartRecordAndroid();
    if (capture)
        _audioClip = *capture;
    else
    {
        Log::Error(capture.Error());
        // With no clip stored, FinishRecord passes an empty reply to OnRespond, which shows the
        // generic error popup.
        FinishRecord();
    }
}

void WheelGameRecorder::Update()
{
    // While isHold is set the silence check is off, and the recording lasts until FinishRecord is
    // called from elsewhere.
    if (_attempt != Attempt::Recording || isHold || Time::Now() < _timer)
        return;
    _timer = Time::Now() + SilenceRule::INV_PART;
    if (_audioClip && _silence.HasFallenSilent(*_audioClip, Service<Microphone>().RecordedTime()))
        FinishRecord();
}

void WheelGameRecorder::FinishRecord()
{
    if (_attempt != Attempt::Recording)
        return;
    _attempt = Attempt::Recorded;
    // The recording may be finished during the microphone delay or the permission question. Left
    // running, the routine would open the microphone after the end.
    _startRoutine.Stop();
    recProcessing->SetActive(true);
    recActive->SetActive(false);
    TryUnMute();
    Service<Microphone>().End();
    // There is no clip when the microphone failed or had not opened yet.
    if (!_audioClip)
        return OnRespond(std::nullopt);

    _audioClip = MakeSubclip(*_audioClip, Service<Microphone>().RecordedTime());
    if (_word.empty())
        return Log::Error("FinishRecord word == null, choose another vocab");

    // The result appears no earlier than one run of the processing animation. If that lasts 2
    // seconds and the reply takes 0.5, WaitForResultAnimation waits the other 1.5.
    const double showResultTime = Time::Now() + waitForResultAnimator->CurrentClip()->Length();
    StartRoutine(Verify(Wave(*_audioClip).GetData(), _word, showResultTime));
    AnalyticsManager::Instance()->RecordAnalyticsEventUIInteraction();
}

// The sound and the word are taken by value because the routine goes on after FinishRecord has
// returned. The callback may write to the local reply by reference, as the local lives in the
// routine's frame across the waits.
Routine WheelGameRecorder::Verify(Bytes wav, std::string word, double showResultTime)
{
    std::optional<SoapBox::Respond> reply;
    const Callback<std::optional<SoapBox::Respond>> replied{
        this, [&reply](std::optional<SoapBox::Respond> answer) { reply = std::move(answer); }};
    // The recording waits, in its processing look, for the network to come back, and then goes by itself. A check that
    // the network's loss cut off goes again.
    do
    {
        AWAIT(UntilOnline());
        AWAIT(SoapBox::Analyse(wav, word, replied));
    } while (!reply && !Service<Device>().IsInternetReachable());
    AWAIT(WaitForResultAnimation(showResultTime, std::move(reply)));
}

Routine WheelGameRecorder::WaitForResultAnimation(double showResultTime, std::optional<SoapBox::Respond> reply)
{
    if (Time::Now() < showResultTime)
        AWAIT(Seconds(showResultTime - Time::Now()));
    OnRespond(std::move(reply));
}

void WheelGameRecorder::OnRespond(std::optional<SoapBox::Respond> reply)
{
    // Without a reply, Result keeps its earlier value.
    if (!reply)
        return Game()->ShowGenericErrorPopup();

    Result = std::move(reply);
    recProcessing->SetActive(false);
    recActive->SetActive(false);
    if (!Result->IsPass())
        return EnableRecordButton(false);
    recObjImage->SetEnabled(false);
    recObj->SetActive(false);
    recPlay->SetActive(true);
}

void WheelGameRecorder::AnimateProgressBar(int score)
{
    // Even a score of 0 fills a tenth of the bar, so that something shows. The value also serves
    // as the time, so a better score takes longer to arrive: 50 gives 0.5 for both.
    const float value = std::max(0.1f, score / 100.0f);
    KillTweens(Fill);
    SetProgressBarColor(value, value);
    FillTo(Fill, value, value);
}

void WheelGameRecorder::SetProgressBarColor(float value, float time)
{
    using namespace Palette;
    constexpr float FAIR = 0.2f, GOOD = 0.75f, FAIR_SPAN = 0.6f;
    Fill->Tint = value < FAIR ? RED : value < GOOD ? YELLOW : GREEN;
    if (value < FAIR)
        TintTo(Fill, Lerp(RED, YELLOW, value / FAIR), time);
    else if (value < GOOD)
        TintTo(Fill, Lerp(YELLOW, GREEN, (value - FAIR) / FAIR_SPAN), time);
}

void WheelGameRecorder::AnimateHideProgressBar()
{
    FillTo(Fill, 0, Fill->FillAmount);
}

void WheelGameRecorder::PlayRecord()
{
    TryMute();
    AudioManager::Instance()->PlaySound(_audioClip, Model::SoundType::VOICE);
    // When the child plays the recording again before it has ended, the first run's timer would
    // bring the music back in the middle of the second.
    _playback.Stop();
    _playback = After(_audioClip->Length(), {this, &WheelGameRecorder::TryUnMute});
}

void WheelGameRecorder::UpdateMuteInfo()
{
    // If the background is no longer muted, someone else has switched it on, and the panel gives
    // up its claim.
    _hasMuted = _hasMuted && AudioManager::Instance()->IsMuteBackground();
}

void WheelGameRecorder::TryMute()
{
    const auto audio = AudioManager::Instance();
    // The state must be read before the muting below changes it. Music that was already off leaves
    // the flag unset, so TryUnMute will not switch it on; a second call in a row keeps a flag
    // already set.
    _hasMuted = _hasMuted || !audio->IsMuteBackground();
    audio->MuteBackground(true);
}

void WheelGameRecorder::TryUnMute()
{
    // The audio manager may have gone first when the app ends.
    if (const auto audio = AudioManager::Instance(); std::exchange(_hasMuted, false) && audio)
        audio->MuteBackground(false);
}

}
