#include "content/home/main_menu_item_holder.h"

#include "app/pages/image_item_controller.h"
#include "host/video/video_player.h"

namespace Moonpebble::inline Pages
{

void MainMenuItemHolder::OnCreated()
{
    _animator = GetComponent<Animator>();
    _boxCollider2DMiddle = GetComponent<BoxCollider>();
    EnableBoxColliderAndButtons(false);
}

Event<>& MainMenuItemHolder::VideoEnded() const
{
    return Middle->GetComponent<ImageItemController>()->imageAnimatedVideoPlayer->LoopPointReached;
}

void MainMenuItemHolder::EnableBoxColliderAndButtons(bool enabled) const
{
    _boxCollider2DMiddle->SetEnabled(enabled);
    Left->SetEnabled(enabled);
    Right->SetEnabled(enabled);
}

float MainMenuItemHolder::GetLongestAnimationLength() const
{
    float longest = -1;
    for (const AnimationClip& clip : _animator->Clips())
        longest = std::max(longest, clip.Length());
    return longest;
}

void MainMenuItemHolder::AnimateIn(SwipeDirection direction) const
{
    EnableBoxColliderAndButtons(true);
    _animator->SetTrigger(direction == SwipeDirection::Right ? "InFromRight" : "InFromLeft");
}

void MainMenuItemHolder::AnimateOut(SwipeDirection direction) const
{
    EnableBoxColliderAndButtons(false);
    _animator->SetTrigger(direction == SwipeDirection::Right ? "OutFromRight" : "OutFromLeft");
}

}
