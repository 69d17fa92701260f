#pragma once

#include "app/popups/moon_pebble_pop_up_view_base.h"
#include "app/popups/pop_up_models.h"

namespace Moonpebble::inline Pages
{

class MainVideoPlayerContoller;

/// Plays a promotional video, behind the loading screen until it runs, and closes at its end.
class VideoPopupView : public MoonPebblePopUpViewBase<VideoPopupModel>, public VideoPopupEvents
{
public:
    Ref<MainVideoPlayerContoller> Player;

    std::string PageId() const override { return "FTUEPromoVideo"; }
    std::string UiLocationName() const override { return PageId(); }
    void Show() override;
    void Hide() override;

protected:
    void OnModelChanged() override {}
    void OnCloseClicked() override;

private:
    void ListenToPlayer(bool listens);
    void OnVideoStarted();
    void OnVideoOver() { ClosePopUp(); }
};

void BuildVideoPopup(Builder root);

}
