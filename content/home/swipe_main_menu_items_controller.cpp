/*
 * Turns presses, a timer and the end of a video into turns of the carousel. OnPointer follows one
 * finger, and OnRelease makes its path a click, a swipe or nothing; the timer and the video go
 * through AutoSwipe, which keeps a minimum gap. All turns end in Swipe, which changes the current
 * item and starts EndSwipe; until that has waited out the animation, further turns are dropped.
 * Items have to be added before Init, which does nothing on an empty list.
 */
#include "content/home/swipe_main_menu_items_controller.h"

#include "host/core/services.h"
#include "host/core/time.h"
#include "host/ui/scene_walk.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr double MIN_TIME_BETWEEN_AUTOSWIPES = 2;
constexpr float MIN_AUTO_SWIPE_TIME_ACCEPTABLE = 0.1f;
constexpr float SAFE_MARGIN_FOR_ANIMATION_LENGTH = 1.1f;
constexpr float MAX_DISTANCE_CONSIDERED_AS_CLICK = 8;
constexpr double SWIPE_MIN_SPEED_PER_SECOND = 800;

/// The middle or a side of an item. A ray alone would also find one through a pop-up.
Ref<SceneObject> ItemPartAt(Vec2 point)
{
    const Ref<SceneObject> inFront = HitTest(point);
    return inFront && inFront->GetComponentInParent<MainMenuItemHolder>() ? RayCast(point) : nullptr;
}

}

void SwipeMainMenuItemsController::OnActivated()
{
    Service<Input>().PointerChanged.Add(this, &SwipeMainMenuItemsController::OnPointer);
}

void SwipeMainMenuItemsController::OnDeactivated()
{
    Service<Input>().PointerChanged.Remove(this);
    _touch.reset();
    // The routine that ends a swipe stops with the page.
    swipeState = SwipeState::Idle;
}

void SwipeMainMenuItemsController::Init()
{
    if (mainMenuItemslist.empty())
        return;
    ListenToVideo(true);
    // With the layout's clips of 0.7 seconds this gives 0.77, so EndSwipe acts once the clips are
    // over.
    longestAnimationLength = CurrentItem().GetLongestAnimationLength() * SAFE_MARGIN_FOR_ANIMATION_LENGTH;
    isAutoSwipeActive = DefaultAutoSwipeTime > 0;
    RestartAutoSwipeRoutine();
    CurrentItem().AnimateIdle();
    CurrentItem().Object()->SetAsLastSibling();
    CurrentItem().EnableBoxColliderAndButtons(true);
}

void SwipeMainMenuItemsController::ReadyFirstItem() const
{
    if (!mainMenuItemslist.empty())
        DrawAhead(CurrentItem().Body);
}

void SwipeMainMenuItemsController::OnPointer(const PointerInput& pointer)
{
    const bool isFollowed = _touch && _touch->Pointer == pointer.Id;
    if (pointer.Phase == TouchPhase::Began)
    {
        // A new press on an item takes over from the finger followed so far, whose release is then
        // ignored. A press elsewhere changes nothing.
        if (const Ref<SceneObject> hit = ItemPartAt(pointer.Position))
            _touch = {pointer.Id, pointer.Position.x, Time::Now(), hit};
    }
    else if (isFollowed && pointer.Phase == TouchPhase::Ended)
        OnRelease(*std::exchange(_touch, {}), pointer.Position);
    else if (isFollowed && pointer.Phase == TouchPhase::Canceled)
        _touch.reset();
}

// Just the horizontal path counts. With a minimum distance of 50, moving 100 in 0.1 seconds is a
// swipe, as 80 are needed; moving 100 in 0.2 seconds is not, as that needs 160.
void SwipeMainMenuItemsController::OnRelease(const TouchSession& touch, Vec2 position)
{
    const float distance = std::abs(touch.startPosX - position.x);
    const Ref<SceneObject> endHittedObject = ItemPartAt(position);
    // Null on a side card, which has a button of its own, so the click raised below is for the
    // middle.
    const auto holder = endHittedObject ? endHittedObject->GetComponent<MainMenuItemHolder>() : nullptr;
    if (holder && endHittedObject == touch.beginHittedObject && distance <= MAX_DISTANCE_CONSIDERED_AS_CLICK)
    {
        // The play button lies over the middle, and has had its own click.
        if (HitTest(position) != holder->BtnPlay->Object())
            holder->BtnMiddleImage->Clicked.Raise();
    }
    else if (distance > SwipeXMinDistance &&
             distance >= SWIPE_MIN_SPEED_PER_SECOND * (Time::Now() - touch.touchStartTime))
        Swipe(touch.startPosX > position.x ? SwipeDirection::Left : SwipeDirection::Right);
}

void SwipeMainMenuItemsController::Swipe(SwipeDirection direction)
{
    const std::size_t count = mainMenuItemslist.size();
    if (count < 2)
        return;
    // The timer is stopped even if a turn is under way. EndSwipe starts it again, so a full wait
    // is counted from the end of the turn.
    StopAutoSwipeRoutine();
    // Tests and sets the state in one step: a second swipe during a turn finds OnSwipe and is
    // dropped.
    if (std::exchange(swipeState, SwipeState::OnSwipe) == SwipeState::OnSwipe)
        return;
    // Automatic turns go on in the direction used last.
    lastSwipeDirection = direction;

    // Has to come before the index changes, because ListenToVideo works on the current item.
    ListenToVideo(false);
    CurrentItem().AnimateOut(direction);
    // Adding count - 1 steps back without taking the unsigned index below zero. With 3 items, a
    // right swipe from 0 gives (0 + 2) % 3 = 2, and a left swipe from 2 gives (2 + 1) % 3 = 0.
    currentItemIndex = (currentItemIndex + (direction == SwipeDirection::Left ? 1 : count - 1)) % count;
    ListenToVideo(true);
    CurrentItem().AnimateIn(direction);
    StartRoutine(EndSwipe());
}

Routine SwipeMainMenuItemsController::EndSwipe()
{
    AWAIT(Seconds(longestAnimationLength));
    swipeState = SwipeState::Idle;
    lastSwipeTime = Time::Now();
    CurrentItem().Object()->SetAsLastSibling();
    RestartAutoSwipeRoutine();
}

void SwipeMainMenuItemsController::ListenToVideo(bool listens)
{
    // Removed first even when listening, since Init runs again on the same item and a second
    // handler would answer each video end twice.
    CurrentItem().VideoEnded().Remove(this);
    if (listens)
        CurrentItem().VideoEnded().Add(this, &SwipeMainMenuItemsController::OnVideoEnded);
}

void SwipeMainMenuItemsController::OnVideoEnded()
{
    if (isAutoSwipeActive)
        AutoSwipe();
}

void SwipeMainMenuItemsController::RestartAutoSwipeRoutine()
{
    StopAutoSwipeRoutine();
    if (DefaultAutoSwipeTime > MIN_AUTO_SWIPE_TIME_ACCEPTABLE)
        AutoSwipeAfterDefaultTimeRoutine = StartRoutine(AutoSwipeAfterDefaultTime());
}

Routine SwipeMainMenuItemsController::AutoSwipeAfterDefaultTime()
{
    while (true)
    {
        AWAIT(Seconds(DefaultAutoSwipeTime));
        AutoSwipe();
    }
}

void SwipeMainMenuItemsController::AutoSwipe()
{
    // The gap is counted from the end of the last turn, so a video that ends 1.5 seconds after it
    // is passed over. The timer's loop simply waits once more.
    if (Time::Now() - lastSwipeTime > MIN_TIME_BETWEEN_AUTOSWIPES)
        Swipe(lastSwipeDirection);
}

}
