/*
 * Assembles the wheel as a tree of objects and wires its components together. The presenter sits
 * on the root, the body below it is what the show and hide clips move, and the disc inside the
 * body is the part that turns. Presenter, swing and pointer flap share the disc's one
 * SpinningBody. The pointer hangs on the body, so it keeps its place while the disc turns.
 */
#include "app/look/look.h"
#include "games/wheel/spinner/spinner_presenter.h"
#include "games/wheel/spinner/swing_spinner.h"
#include "host/core/time.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float DISC = 940, SLOT_RADIUS = 262;
constexpr float ANGULAR_DRAG = 0.9f;

/// Flicks aside whenever a peg of the disc passes it.
class PointerFlap : public Component
{
public:
    explicit PointerFlap(Ref<SpinningBody> disc) : _disc(std::move(disc)) {}

    void Animate() override
    {
        constexpr float KICK = 28, RETURN_RATE = 9;
        const float now = _disc->Place().Angle(), before = std::exchange(_discAngle, now);
        // The kick falls where the nearest slot changes, halfway between two slots: with five
        // slots, at 36 degrees, at 108, and so on.
        const bool isKicked = WinIndexAt(RotationBy(before)) != WinIndexAt(RotationBy(now));
        // The decay follows elapsed time, not the frame count: 0.1 seconds after a kick of 28
        // degrees, about 11 are left.
        Place().SetAngle(isKicked ? std::copysign(KICK, DeltaAngle(now, before))
                                  : Place().Angle() * std::exp(-RETURN_RATE * Time::Delta()));
    }

private:
    Ref<SpinningBody> _disc;
    float _discAngle = 0;
};

Ref<WheelGameSpinnerItem> BuildSlot(Builder slot)
{
    const Builder glow = slot.Child("Glow").Inactive().Size(560).Art("glow");
    glow.Child("Rays").Stretch().Art("sunburst");
    glow.Add<Animator>(AnimationClip{
        "Flash",
        {Track::Scale(glow, {{0, 0.5f}, {0.4f, 1.25f, Ease::OutCubic}}), Track::Alpha(glow, {{0.25f, 1}, {0.4f, 0}})}});

    const Builder picture = slot.Child("Picture").Size(WheelGameSpinnerItem::SIZE_VOCAB);
    const auto item = picture.Add<WheelGameSpinnerItem>();
    item->Glow = glow;
    item->Picture = picture.Picture();
    item->Blur = picture.Child("Blur").Inactive().Stretch().Picture();
    item->endRotateBlur = 22;
    return item;
}

}

Ref<WheelGameSpinnerPresenter> BuildSpinner(Builder root)
{
    const auto wheel = root.Add<WheelGameSpinnerPresenter>();
    const Builder body = root.Child("Body");
    body.Child("Shadow").Size(DISC - 40).Fill({.Radius = PanelStyle::ROUND, .Shadow{Palette::SHADOW, {0, -26}, 50}});

    const Builder disc = body.Child("Disc").Size(DISC).Art("wheel/disc");
    wheel->rigidbody2D = disc.Add<SpinningBody>(ANGULAR_DRAG);
    disc.Add<DragSpinnerPresenter>()->Config = {
        .minVelocityToMove = 30, .velocityTimesCoefficient = 5.5f, .lastTimeForVelocity = 0.09f};
    const auto swing = disc.Add<SwingSpinnerPresenter>();
    swing->rigidbody2D = wheel->rigidbody2D;
    // The swing ends its steps 18 degrees past the slot, 8 short of it, 3 past it and then on it.
    // The last Degree must stay 0, or the wheel would rest beside the slot.
    swing->Config = {
        .swingParamsArray{{2, 18}, {1.5f, -8}, {2.6f, 3}, {6, 0}}, .minVelocity = 130, .minAngleAmplitude = 10};
    // With five slots, slot 1 sits at -72 degrees and reaches the pointer once the disc has turned
    // by 72. Pushing in this order makes an index in Items match the result of WinIndexAt.
    for (int slot = 0; slot < ITEMS_COUNT; ++slot)
        wheel->Items.push_back(
            BuildSlot(disc.Child("Spoke").Angle(-SLOT_ANGLE * slot).Child("Slot").Offset(0, SLOT_RADIUS)));

    Pulse(body.Child("Hub").Size(190).Art("wheel/hub"), 1.05f, 2);
    body.Child("Pointer")
        .Offset(0, DISC / 2 - 22)
        .Size(130, 170)
        .Pivot({0.5f, 0.66f})
        .Art("wheel/pointer")
        .With<PointerFlap>(wheel->rigidbody2D);

    wheel->baseAnimator = root.Add<Animator>(AnimationClip{"show",
                                                           {Track::Scale(body, {{0, 0}, {0.5f, 1, Ease::OutBack}}),
                                                            Track::Angle(body, {{0, 70}, {0.5f, 0, Ease::OutBack}})}});
    wheel->baseAnimator->AddClip({"hide", {Track::Scale(body, {{0, 1}, {0.45f, 0, Ease::InBack}})}});
    return wheel;
}

}
