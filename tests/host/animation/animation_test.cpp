/*
 * Checks tweens, animator clips, particles and spinning bodies by letting time pass and comparing
 * the state with values worked out by hand. The tests share one scene object and a callback that
 * counts its calls, which shows whether an animation reported its end, and how often.
 */
#include "host/core/time.h"
#include "host/physics/physics.h"
#include "host/ui/ui.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

class Animation : public HostTest
{
protected:
    float ScaleNow() const { return Body->Place().Scale().x; }

    Ref<SceneObject> Body = SceneObject::Create("Body");
    int Calls = 0;
    Callback<> Count{this, [this] { ++Calls; }};
};

TEST(Ease, BounceTouchesTheGroundBetweenItsHops)
{
    // The curve is on the ground, at 1, for t of 1, 2 and 2.5, and at the far point of a hop for
    // 1.5 and 2.25.
    for (const auto& [t, value] : {std::pair{1.0f, 1.0f}, {1.5f, 0.75f}, {2.0f, 1.0f}, {2.25f, 0.9375f}, {2.5f, 1.0f}})
        EXPECT_NEAR(Eased(Ease::OutBounce, t / 2.75f), value, 1e-4f) << t;
}

TEST_F(Animation, DelayedTweenStartsFromTheValueItThenFinds)
{
    ScaleTo(Body, 4, 1).Eased(Ease::Linear).Delayed(0.5f).Then(Count);
    Body->Place().SetScale(2);
    RunFor(1);
    // The tween starts after half a second and finds the scale at 2, so half a second later it is
    // midway to 4. Had it taken the scale at its creation, the later SetScale would not count.
    EXPECT_NEAR(ScaleNow(), 3, 0.01f);
    EXPECT_EQ(Calls, 0);
    RunFor(1);
    EXPECT_EQ(ScaleNow(), 4);
    EXPECT_EQ(Calls, 1);
}

TEST_F(Animation, OnlyACompletedTweenCallsBack)
{
    ScaleTo(Body, 4, 1).Then(Count);
    KillTweens(Body);
    const Tween completed = ScaleTo(Body, 2, 1).Then(Count);
    completed.Complete();
    // Completing a second time must not call back again. Killing a tween, or destroying its
    // target, ends it without a call, so the total stays at 1.
    completed.Complete();
    EXPECT_EQ(ScaleNow(), 2);

    const Tween orphan = ScaleTo(Body, 9, 1).Then(Count);
    Body->Destroy();
    RunFor(2);
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_EQ(Calls, 1);
}

TEST_F(Animation, PauseHoldsTweensUnlessTheyRunInRealTime)
{
    Time::SetScale(0);
    const Tween held = RotateBy(Body, 90, 0.1f);
    const Tween shake = ShakeScale(Body, 0.1f, 0.5f).InRealTime();
    RunFor(1);
    EXPECT_FALSE(held.IsDone());
    EXPECT_TRUE(shake.IsDone());
    // A shake must put the scale back exactly where it was.
    EXPECT_EQ(Body->Place().Scale(), Vec2(1));
}

TEST_F(Animation, TriggerWaitsForActivationAndItsClipHandsOn)
{
    const auto animator = Body->AddComponent<Animator>();
    animator->AddClip(
        {.Name = "In", .Tracks{Track::Scale(Body, {{0, 0}, {1, 2}})}, .Next = "Idle", .Events{{1, Count}}});
    animator->AddClip({.Name = "Idle", .Tracks{Track::Y(Body, {{0, 0}, {1, 60, Ease::Linear}})}, .Loops = true});
    Body->SetActive(false);
    // Set while the object is inactive, the trigger must wait: the five seconds do not count, and
    // half a second after activation "In" is midway from 0 to 2.
    animator->SetTrigger("In");
    RunFor(5);
    Body->SetActive(true);
    RunFor(0.5);
    EXPECT_NEAR(ScaleNow(), 1, 0.01f);
    RunFor(2);
    EXPECT_EQ(Calls, 1);
    // "In" ends after one second, so "Idle" has run for 1.5 seconds. It loops each second and is
    // therefore halfway to 60 again.
    EXPECT_NEAR(Body->Place().AnchoredPosition().y, 30, 1.1f);
}

TEST_F(Animation, ClipCutShortLeavesNothingHalfWay)
{
    const auto animator = Body->AddComponent<Animator>();
    animator->AddClip({"Open", {Track::Scale(Body, {{0, 1}, {1, 2}})}})
        .AddClip({"Close", {Track::Angle(Body, {{0, 0}, {1, 90}})}})
        .AddBool("IsOpen", "Open", "Close");
    animator->SetBool("IsOpen", true);
    RunFor(0.3);
    animator->SetBool("IsOpen", false);
    RunFrames();
    // "Close" only turns the object, so nothing would repair a half-open scale. Leaving "Open"
    // after 0.3 seconds has to put it at its end value.
    EXPECT_EQ(ScaleNow(), 2);
    EXPECT_EQ(animator->CurrentClip()->Name, "Close");
}

TEST_F(Animation, ParticlesEmitForTheirDurationAndDieOut)
{
    const auto system = Body->AddComponent<ParticleSystem>(ParticleStyle{.Burst = 5, .Rate = 10, .Life{2}});
    system->Play();
    RunFor(1.5);
    // The burst of 5 and one second at a rate of 10 make 15; emission has stopped by then. With a
    // life of 2 seconds, the last particles are gone before 3.5.
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    RunFor(2);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Animation, SpinSlowsByItsDrag)
{
    const auto body = Body->AddComponent<SpinningBody>(1.0f);
    body->AngularVelocity = 100;
    RunFor(1);
    // A drag of 1 leaves 100 / e, about 37, after one second. The angle covered is the speed lost,
    // about 63.
    EXPECT_NEAR(body->AngularVelocity, 37, 1);
    EXPECT_NEAR(Body->Place().Angle(), 63, 2);
}

}
}
