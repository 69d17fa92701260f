#pragma once

#include "content/home/main_menu_item_holder.h"
#include "host/audio/audio_clip.h"
#include "host/input/input.h"

namespace Moonpebble::inline Pages
{

/// The home page's carousel. It tells a tap from a swipe, and turns by itself, the way of the last swipe: after an
/// interval, and whenever the animated picture of the item in front has played through.
class SwipeMainMenuItemsController : public Component
{
public:
    /// In pixels.
    float SwipeXMinDistance = 0;
    /// In seconds; with 0 it turns only by touch.
    float DefaultAutoSwipeTime = 0;
    AudioClipPtr SwipeSound;

    void AddMainMenuItem(Ref<MainMenuItemHolder> holder) { mainMenuItemslist.push_back(std::move(holder)); }
    /// At each show of the page.
    void Init();
    /// The item that the page first shows, which its idle turn brings on stage only then, has its pictures uploaded
    /// while the page is hidden.
    void ReadyFirstItem() const;
    void Swipe(SwipeDirection direction);
    void OnVideoEnded();
    void StopAutoSwipeRoutine() { AutoSwipeAfterDefaultTimeRoutine.Stop(); }
    void RestartAutoSwipeRoutine();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    enum class SwipeState
    {
        Idle,
        OnSwipe,
    };

    struct TouchSession
    {
        int Pointer;
        float startPosX;
        double touchStartTime;
        Ref<SceneObject> beginHittedObject;
    };

    MainMenuItemHolder& CurrentItem() const { return *mainMenuItemslist.at(currentItemIndex); }
    void OnPointer(const PointerInput& pointer);
    void OnRelease(const TouchSession& touch, Vec2 position);
    void ListenToVideo(bool listens);
    void AutoSwipe();
    Routine AutoSwipeAfterDefaultTime();
    Routine EndSwipe();

    std::vector<Ref<MainMenuItemHolder>> mainMenuItemslist;
    std::size_t currentItemIndex = 0;
    std::optional<TouchSession> _touch;
    SwipeState swipeState = SwipeState::Idle;
    float longestAnimationLength = 0;
    double lastSwipeTime = 0;
    SwipeDirection lastSwipeDirection = SwipeDirection::Left;
    bool isAutoSwipeActive = false;
    RoutineHandle AutoSwipeAfterDefaultTimeRoutine;
};

}
