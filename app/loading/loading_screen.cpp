/*
 * Puts up the loading view that fits the mode and takes it down when the last owner is gone.
 * LockShow adds an owner and shows; LockHide and Update remove owners and hide once none is left.
 * A direct Hide doesn't consult the owners.
 */
#include "app/loading/loading_screen.h"

#include "app/ioc_container.h"

namespace Moonpebble::inline AppLayer
{

void LoadingScreen::Initialize()
{
    SetMode(IocContainer::Instance()->PlayerModel.UnregisterUserLaunch() ? LoadingScreenType::FirstLoadingScreen
                                                                         : LoadingScreenType::PromoVideoScreen);
}

void LoadingScreen::Show()
{
    if (std::exchange(_isShowed, true))
        return;
    _shownView = ViewOfMode();
    _shownView->Show();
}

void LoadingScreen::Hide()
{
    _isShowed = false;
    // The mode may have changed since the view went up.
    if (const Ref<ViewBase> view = std::exchange(_shownView, {}))
        view->Hide();
    SetMode(LoadingScreenType::PermanentLoadingScreen);
}

void LoadingScreen::LockShow(const Owner& initiator)
{
    // An owner is listed once at most, so a single LockHide undoes several LockShow calls.
    if (std::ranges::find(_lockers, initiator) != _lockers.end())
        return;
    _lockers.push_back(initiator);
    Show();
}

void LoadingScreen::LockHide(const Owner& initiator)
{
    if (std::erase(_lockers, initiator) > 0)
        HideIfUnlocked();
}

void LoadingScreen::Update()
{
    // Acts only after a removal. Testing for an empty list alone would take down, on the next
    // frame, a screen put up by a plain Show.
    if (std::erase_if(_lockers, std::not_fn(&Owner::IsAlive)) > 0)
        HideIfUnlocked();
}

void LoadingScreen::HideIfUnlocked()
{
    if (_lockers.empty() && _isShowed)
        Hide();
}

Ref<ViewBase> LoadingScreen::ViewOfMode() const
{
    switch (_typeLoadingScreen)
    {
    case LoadingScreenType::FirstLoadingScreen: return _firstLoadingMagicalView;
    case LoadingScreenType::PermanentLoadingScreen: return _standardAnimLoading;
    case LoadingScreenType::PromoVideoScreen: return _videoLoadingScreenView;
    default: return _firstAnimLoading;
    }
}

}
