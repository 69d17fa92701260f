/*
 * Swaps the picture on a wheel item, either plainly with a glow or, for a joker, in a blurred
 * whirl. DownloadImageComplete sets the _download flag that the replacement routines look at,
 * running beside them. Both the end of a whirl and deactivation go through StandStill, which
 * restores the rotation stored at creation.
 */
#include "games/wheel/spinner/spinner_item.h"

#include "framework/extensions/math_helper.h"
#include "host/core/time.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float GLOW_TIME = 0.4f;
constexpr float WORD_CHANGE_DELAY = 1;
constexpr float JOKER_SOUND_DELAY = 0.75f;
/// A joker's picture that has not come by then may never come.
constexpr float LONGEST_WHIRL = 10;
/// The joker's spin ends early once a frame's turn is this small and the picture this near to upright.
constexpr float LAST_TURN = 8, NEAR_UPRIGHT = 30;

}

void WheelGameSpinnerItem::OnCreated()
{
    _restRotation = Place().Rotation();
    MoveToAlpha(0);
}

void WheelGameSpinnerItem::OnDeactivated()
{
    // The item may be switched off in the middle of a whirl and would otherwise stay tilted and
    // blurred.
    StandStill();
    Glow->SetActive(false);
}

void WheelGameSpinnerItem::DownloadImageComplete()
{
    _download = true;
    MoveToAlpha(1);
    Blur->Texture = Picture->Texture;
    Place().SetSize(FittedSize(Picture->Texture->Size(), Vec2(_size), Fit::Contain));
}

Routine WheelGameSpinnerItem::GlowRoutine()
{
    Glow->SetActive(true);
    AWAIT(Seconds(GLOW_TIME));
    Glow->SetActive(false);
}

Routine WheelGameSpinnerItem::VocabReplacement()
{
    if (!_download)
        AWAIT(NextFrame());
    AWAIT(Seconds(WORD_CHANGE_DELAY));
    GlowSpinnerItem();
    PlaySound(&WheelSounds::picChange);
    _download = false;
}

Routine WheelGameSpinnerItem::BonusReplacement()
{
    _download = false;
    Blur->SetObjectActive(true);
    PlaySound(&WheelSounds::picChangeJokerStart);

    float time = 0;
    // Speeds up over rotateTime, then holds full speed until the picture arrives or the longest
    // wait is over.
    for (; !_download && time < LONGEST_WHIRL; time += Time::Delta())
    {
        Whirl(Clamp01(time / rotateTime));
        AWAIT(NextFrame());
    }
    // The picture came before full speed was reached; one frame at full share lets the slowdown
    // start from there.
    if (time < rotateTime)
    {
        Whirl(1);
        AWAIT(NextFrame());
    }

    bool hasSounded = false;
    for (time = 0; time < rotateTime; time += Time::Delta())
    {
        // The exchange runs only once the delay has passed, so the sound plays a single time.
        if (time > JOKER_SOUND_DELAY && !std::exchange(hasSounded, true))
            PlaySoundAlone(&WheelSounds::picChangeJoker);
        const float share = 1 - time / rotateTime;
        const float tilt = std::abs(MathHelper::CalcSignAngle(Place().Rotation(), _restRotation));
        // Stopping near upright keeps the final snap to the rest rotation small.
        if (TurnAt(share) < LAST_TURN && tilt < NEAR_UPRIGHT)
            break;
        Whirl(share);
        AWAIT(NextFrame());
    }
    StandStill();
    GlowSpinnerItem();
}

float WheelGameSpinnerItem::TurnAt(float share) const
{
    // The speed is scaled by the frame's time: at 60 frames a second, a turn of 8 means a speed of
    // 480.
    return Lerp(startRotateAngle, endRotateAngle, share) * Time::Delta();
}

void WheelGameSpinnerItem::Whirl(float share)
{
    Blur->BlurRadius = Lerp(startRotateBlur, endRotateBlur, share);
    Place().Rotate(TurnAt(share));
}

void WheelGameSpinnerItem::StandStill()
{
    Blur->SetObjectActive(false);
    Place().SetRotation(_restRotation);
}

}
