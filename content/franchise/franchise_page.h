#pragma once

#include "app/launch/top_bar.h"
#include "content/menu_page/menu_page.h"
#include "host/animation/animator.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/scroll_view.h"
#include "server/progress/game_progress_records.h"
#include "server/stickers/juice_bar_system.h"

namespace Moonpebble::inline Pages
{

class FranchiseTabPresenter;

/// A card of the video list or the game list.
class VideosMenuItemHolder : public Component
{
public:
    /// Its object has a raw image.
    Ref<Button> BtnPlay;
    Ref<SceneObject> MeshImage;
};

/// One franchise's videos and games. Until the child has opened a video of its template, the video list slides there
/// and back by itself to show that there is more.
class FranchisePage : public MenuPage, public IPressHandler
{
public:
    struct VideoItem
    {
        ImageItem itemBackground;
        ButtonItem btnPlay;
    };

    struct GameItem : VideoItem
    {
        /// What a tap opens; the button's own target is only built ahead.
        std::string targetPageID;
    };

    struct FranchiseTab
    {
        ImageItem activeState, defaultState;
    };

    struct BottomTabBar
    {
        FranchiseTab videoTab, gameTab;

        std::vector<FranchiseTab> GetAllTabs() const { return {videoTab, gameTab}; }
        /// For analytics; empty for an index that is no tab's.
        static std::string GetTabName(int index);
    };

    /// The look of a card's progress, which the cards do not show.
    struct VideoCorouselItem
    {
        std::string videoPlayProgressColor;
        ImageItem videoItemProgressBackground, videoItemProgressSlider, defaultStarImage, activeStarImage, clockImage;
    };

    struct FranchiseItem
    {
        VideoCorouselItem videoItem;
    };

    struct FranchisePageData : MenuPageData
    {
        ImageItem leftCharacter, rightCharacter, backgroundAnimationImage, logo;
        ButtonItem btnHome;
        std::vector<VideoItem> videosList;
        std::vector<GameItem> gamesList;
        BottomTabBar bottomTabBar;
        FranchiseItem franchiseItems;
    };

    Ref<RawImage> Logo;
    Ref<Button> BtnHome;
    /// Each is the content of a scroll view.
    Ref<SceneObject> VideosMenu, GamesMenu;
    Template<VideosMenuItemHolder> VideosItem_Template, GamesItem_Template;
    Ref<FranchiseTabPresenter> _bottomTabBar;
    Ref<IJuiceBarView> juiceBarView;

    void Inject(Container& container) override;
    void Construct(Ref<TopProgressBarModel> model) { topProgressBar = std::move(model); }
    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;
    using Page::ShowPage;
    void ShowPage(bool isShow) override;
    static Routine EnableAnimation(Ref<Animator> animator, float delay);

    void OnPointerDown(const PointerEvent& pointer) override;
    void Update() override;

protected:
    void OnItemDownloaded() override;

private:
    void BuildBottomTabBar();
    void LoadVideosUserData();
    void BuildBackground();
    void BuildLogo(int templateID);
    void BuildButtons();
    void BuildListItem(const VideoItem& item, const Ref<VideosMenuItemHolder>& holder, Callback<> clicked);
    void OnVideosMenuItemClicked(const VideoItem& item);
    void OnTabClickedHandler(int index);
    Ref<ScrollView> VideosScrollView() const { return VideosMenu->GetComponentInParent<ScrollView>(); }
    Routine CarouselSlideAnimation();
    static void SlideTowards(ScrollView& list, float end);

    FranchisePageData franchisePageData;
    VideosUserData videosUserData;
    /// The cards of both lists, as they were built.
    std::vector<Ref<VideosMenuItemHolder>> _cards;
    Ref<TopProgressBarModel> topProgressBar;
    bool carouselTouched = false;
    /// The game time from which a hint may start.
    double timer = std::numeric_limits<double>::max();
    RoutineHandle _hint;
};

using FranchiseTabModel = TopBarResources<FranchisePage::BottomTabBar>;

Ref<FranchisePage> BuildFranchisePage(Builder root);

}
