#pragma once

#include "framework/views/view_base.h"
#include "host/scene/builder.h"

namespace Moonpebble::inline AppLayer
{

enum class LoadingScreenType
{
    /// The slide carousel.
    None,
    FirstLoadingScreen,
    PermanentLoadingScreen,
    PromoVideoScreen,
};

/// Covers the app while something loads. It counts those who asked for it, and goes when the last one lets go or dies.
class LoadingScreen : public BehaviourBase
{
public:
    Ref<ViewBase> _firstAnimLoading, _firstLoadingMagicalView, _standardAnimLoading, _videoLoadingScreenView;

    /// Chooses the first mode: the promo video until the first-time flow is finished.
    void Initialize();
    LoadingScreenType GetMode() const { return _typeLoadingScreen; }
    void SetMode(LoadingScreenType mode) { _typeLoadingScreen = mode; }

    bool IsShowed() const { return _isShowed; }
    void Show();
    /// Whoever holds it. From now on it is the plain overlay.
    void Hide();
    void LockShow(const Owner& initiator);
    void LockHide(const Owner& initiator);

    void Update() override;

private:
    Ref<ViewBase> ViewOfMode() const;
    void HideIfUnlocked();

    std::vector<Owner> _lockers;
    LoadingScreenType _typeLoadingScreen = LoadingScreenType::FirstLoadingScreen;
    Ref<ViewBase> _shownView;
    bool _isShowed = false;
};

Ref<LoadingScreen> BuildLoadingScreen(Builder root);
/// What lies behind all pages, and so is seen while the app starts.
void BuildSplash(Builder root);

}
