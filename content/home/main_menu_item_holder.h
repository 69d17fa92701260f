#pragma once

#include "host/animation/animator.h"
#include "host/physics/physics.h"
#include "host/ui/button.h"

namespace Moonpebble::inline Pages
{

/// The way that the finger moves: `Left` brings the next item.
enum class SwipeDirection
{
    Left,
    Right,
};

/// One item of the home page's carousel. Its object also carries its animator and the collider of its middle.
class MainMenuItemHolder : public Component
{
public:
    /// What the turns move, fade in and out, and take off the stage; all below is the item.
    Ref<SceneObject> Body;
    /// Has an `ImageItemController`.
    Ref<SceneObject> Middle;
    /// Each carries a button.
    Ref<SceneObject> Left, Right;
    Ref<Button> BtnPlay;
    /// Takes no taps itself: the carousel clicks it when a press turns out to be no swipe.
    Ref<Button> BtnMiddleImage;

    /// The loop point of the middle's animated picture.
    Event<>& VideoEnded() const;
    void EnableBoxColliderAndButtons(bool enabled) const;
    /// -1 without clips.
    float GetLongestAnimationLength() const;
    void AnimateIn(SwipeDirection direction) const;
    void AnimateOut(SwipeDirection direction) const;
    void AnimateIdle() const { animator->SetTrigger("Idle"); }

    void OnCreated() override;

private:
    Ref<Animator> animator;
    Ref<BoxCollider> boxCollider2DMiddle;
    Ref<Button> buttonLeft, buttonRight;
};

}
