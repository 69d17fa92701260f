/*
 * Plays the turns of one carousel item and decides whether it takes touches. The item coming in is
 * switched on and the one going out is switched off, so two items do not compete for one press.
 */
#include "content/home/main_menu_item_holder.h"

#include "app/pages/image_item_controller.h"
#include "host/video/video_player.h"

namespace Moonpebble::inline Pages
{

// Left and Right must be set and carry buttons by now. Items start switched off; the carousel's
// Init switches on the current one.
void MainMenuItemHolder::OnCreated()
{
    animator = GetComponent<Animator>();
    boxCollider2DMiddle = GetComponent<BoxCollider>();
    buttonLeft = Left->GetComponent<Button>();
    buttonRight = Right->GetComponent<Button>();
    EnableBoxColliderAndButtons(false);
}

Event<>& MainMenuItemHolder::VideoEnded() const
{
    return Middle->GetComponent<ImageItemController>()->imageAnimatedVideoPlayer->LoopPointReached;
}

void MainMenuItemHolder::EnableBoxColliderAndButtons(bool enabled) const
{
    boxCollider2DMiddle->SetEnabled(enabled);
    buttonLeft->SetEnabled(enabled);
    buttonRight->SetEnabled(enabled);
}

float MainMenuItemHolder::GetLongestAnimationLength() const
{
    float longest = -1;
    for (const AnimationClip& clip : animator->Clips())
        longest = std::max(longest, clip.Length());
    return longest;
}

void MainMenuItemHolder::AnimateIn(SwipeDirection direction) const
{
    // Done as the turn starts, so the item can already be pressed while it moves.
    EnableBoxColliderAndButtons(true);
    animator->SetTrigger(direction == SwipeDirection::Right ? "InFromRight" : "InFromLeft");
}

void MainMenuItemHolder::AnimateOut(SwipeDirection direction) const
{
    EnableBoxColliderAndButtons(false);
    animator->SetTrigger(direction == SwipeDirection::Right ? "OutFromRight" : "OutFromLeft");
}

}
