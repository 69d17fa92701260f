/*
 * Fills a franchise page from its JSON record and runs it while it is shown. Init reads the
 * record, sets the images, creates a card per game and video, and asks for the child's saved
 * progress, which arrives later through a callback. ShowPage starts the clock for the hint, and
 * Update starts the hint's slide when the time has come and no video of this template is on
 * record. A press on the list sets carouselTouched, which the running slide checks every frame;
 * opening a video also writes the record that keeps later hints away.
 */
#include "content/franchise/franchise_page.h"

#include "app/ioc_container.h"
#include "app/log/qv_debug.h"
#include "app/pages/way_out.h"
#include "content/backgrounds/themes.h"
#include "content/franchise/franchise_tabs.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/json/mapping.h"
#include "server/downloads/download_manager.h"
#include "server/progress/user_progression_manager.h"

namespace Moonpebble
{
namespace
{

// The first of the franchise template ids; the distance from it selects the theme.
constexpr int GENERIC_TEMPLATE = static_cast<int>(Model::TemplateType::FRANCHISE_PAGE_GENERIC);
constexpr float CAROUSEL_SLIDE_ANIMATION_MIN_POS = 0.025f;
constexpr float CAROUSEL_SLIDE_ANIMATION_MAX_POS = 0.9f;
constexpr float CAROUSEL_HALF_WIDTH_MULTIPLY_FACTOR = 0.5f;
constexpr double CAROUSEL_SLIDE_ANIMATION_BEFORE_STARTS_DELAY = 3;
constexpr float CAROUSEL_SLIDE_ANIMATION_SPEED = 0.15f;

}

JSON_RECORD(FranchisePage::VideoItem, itemBackground, btnPlay)
JSON_DERIVED(FranchisePage::GameItem, FranchisePage::VideoItem, targetPageID)
JSON_RECORD(FranchisePage::FranchiseTab, activeState, defaultState)
JSON_RECORD(FranchisePage::BottomTabBar, videoTab, gameTab)
JSON_RECORD(FranchisePage::VideoCorouselItem, videoPlayProgressColor, videoItemProgressBackground,
            videoItemProgressSlider, defaultStarImage, activeStarImage, clockImage)
JSON_RECORD(FranchisePage::FranchiseItem, videoItem)
JSON_DERIVED(FranchisePage::FranchisePageData, MenuPage::MenuPageData, leftCharacter, rightCharacter,
             backgroundAnimationImage, logo, btnHome, videosList, gamesList, bottomTabBar, franchiseItems)

std::string FranchisePage::BottomTabBar::GetTabName(int index)
{
    // The indices follow GetAllTabs.
    return index == 0 ? "Tab_Video" : index == 1 ? "Tab_Game" : "";
}

void FranchisePage::Inject(Container& container)
{
    Page::Inject(container);
    container.Call(this, &FranchisePage::Construct);
}

void FranchisePage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
                         bool toBeShownOnLoaded)
{
    Page::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    Log::Info("FranchisePage: " + dataAsJson);
    auto record = ReadRecord<FranchisePageData>(dataAsJson);
    // An unreadable record leaves the page unbuilt, and OnPageBaseBuilt is not called.
    if (!record)
        return;
    franchisePageData = *std::move(record);

    BuildBottomTabBar();
    LoadVideosUserData();
    BuildBackground();
    BuildLogo(templateID);
    BuildButtons();
    // The callbacks copy their item, so they do not depend on the list they were made from. A game
    // opens its own target and leaves the progress alone, whereas a video is first recorded as
    // seen.
    for (const GameItem& game : franchisePageData.gamesList)
        BuildListItem(game, Instantiate(GamesItem_Template, GamesMenu),
                      {this, [this, game] { OnButtonItemClick(game.btnPlay.ID, game.targetPageID); }});
    for (const VideoItem& video : franchisePageData.videosList)
        BuildListItem(video, Instantiate(VideosItem_Template, VideosMenu),
                      {this, [this, video] { OnVideosMenuItemClicked(video); }});
    RequestSounds(franchisePageData.sounds);
    OnPageBaseBuilt();
}

void FranchisePage::BuildBottomTabBar()
{
    const auto isPlaceholder = [](const ImageItem& item) {
        return DownloadManager::IsResorcePlaceholder(item.staticImage);
    };
    for (int index = 0; const FranchiseTab& tab : franchisePageData.bottomTabBar.GetAllTabs())
    {
        // One placeholder is enough to treat the whole tab as a placeholder, so a tab never has a
        // picture for just one of its two states. A tab that the view lacks is logged and skipped,
        // and the index still moves on so that later tabs keep their places.
        if (!_bottomTabBar->IsTabExist(index))
            Log::Warning(fmt::format("View is not correct for server data. Index {}", index));
        else if (isPlaceholder(tab.activeState) || isPlaceholder(tab.defaultState))
            _bottomTabBar->SetPlaceholder(index);
        else
        {
            SetImageItem(tab.defaultState, _bottomTabBar->GetDefaultImage(index));
            SetImageItem(tab.activeState, _bottomTabBar->GetActiveImage(index));
        }
        ++index;
    }
}

void FranchisePage::LoadVideosUserData()
{
    const auto arrived = [this](VideosUserData record) {
        videosUserData = std::move(record);
        // The dictionary is what the page looks things up in; the list is the form in which
        // entries arrive and are saved. If a template occurs twice, the later entry wins.
        for (const FranchiseUserData& entry : videosUserData.franchiseUserDataList)
            videosUserData.franchiseUserDataDictionary[entry.franchiseTemplateID] = entry.lastSeenVideoPageID;
        OnItemDownloaded();
    };
    // Counted before the request, so that an answer which came during the call would already have
    // its place in the count that OnItemDownloaded settles.
    ++itemsToDownload;
    UserProgressionManager::Instance()->LoadUserData<VideosUserData>({this, arrived});
}

void FranchisePage::BuildBackground()
{
    SetImageItem(franchisePageData.background, Background);
    // Also guards the cast below, which needs an id from the franchise range.
    if (!Model::IsFranchisePage(static_cast<Model::TemplateType>(franchisePageData.templateID)))
        return;

    // Relies on Theme having the order of the template ids: the generic id plus 2 gives Marrowind.
    const auto theme = static_cast<Theme>(franchisePageData.templateID - GENERIC_TEMPLATE);
    std::vector<Holder> particles;
    // The builder fills particles while Instantiate runs. The list stays empty for themes with
    // their own art, and then the loop below does nothing.
    const auto animation = Instantiate([&](Builder root) { particles = BuildThemeAnimation(root, theme); }, Object());
    // Directly after the background, so the scenery comes before the shade, the logo and the lists
    // among the page's children.
    animation->SetSiblingIndex(Background->SiblingIndex() + 1);
    for (const Holder& particle : particles)
        SetImageItem(franchisePageData.backgroundAnimationImage, particle);
}

void FranchisePage::BuildLogo(int templateID)
{
    // Only the generic template may go without a logo, namely when its record names no static
    // image.
    const bool hasLogo = templateID != GENERIC_TEMPLATE || !franchisePageData.logo.staticImage.empty();
    Logo->SetObjectActive(hasLogo);
    if (hasLogo)
        SetImageItem(franchisePageData.logo, Logo->Object());
}

void FranchisePage::BuildButtons()
{
    SetImageItem(franchisePageData.btnHome.image, BtnHome->Object());
    PreloadPageData(franchisePageData.btnHome.targetPageID);
    BtnHome->Clicked.Add(this, [this] { OnButtonItemClickAfterDelay(WayOut(franchisePageData.btnHome)); });
    BuildMenuButtons(franchisePageData);
}

// Serves both lists. A game arrives here as a plain VideoItem, without its own target, which is
// why the action for a click is handed in ready-made.
void FranchisePage::BuildListItem(const VideoItem& item, const Ref<VideosMenuItemHolder>& holder, Callback<> clicked)
{
    _cards.push_back(holder);
    SetImageItem(item.itemBackground, holder->MeshImage);
    SetImageItem(item.btnPlay.image, holder->BtnPlay->Object());
    PreloadPageData(item.btnPlay.targetPageID);
    holder->BtnPlay->Clicked.Add(std::move(clicked));
}

void FranchisePage::OnItemDownloaded()
{
    Page::OnItemDownloaded();
    // Each finished item puts the video list back at its start.
    VideosScrollView()->SetNormalizedPosition(0);
}

void FranchisePage::ShowPage(bool isShow)
{
    // Read before the base call, which may change IsPageShown; the comparison below needs the old
    // value.
    const bool wasShown = IsPageShown;
    Logo->SetNativeSize();
    Page::ShowPage(isShow);
    for (const Ref<VideosMenuItemHolder>& card : _cards)
        if (card)
            card->BtnPlay->GetComponent<RawImage>()->SetNativeSize();
    if (isShow)
    {
        RefreshSoundButtons();
        VideosScrollView()->SetNormalizedPosition(0);
        // The hint waits 3 s from this moment. Until the first show the timer holds the largest
        // double, so Update cannot start one earlier.
        timer = Time::Now() + CAROUSEL_SLIDE_ANIMATION_BEFORE_STARTS_DELAY;
    }

    // Without a network the base has changed nothing.
    if (IsPageShown == wasShown)
        return;
    // Reached only when the page really changed between shown and hidden, so showing it twice
    // neither subscribes nor registers twice.
    _bottomTabBar->OnTabClicked.Subscribe(isShow, this, &FranchisePage::OnTabClickedHandler);
    const auto juiceBars = IocContainer::Instance()->JuiceBarSystem;
    isShow ? juiceBars->RegisterJuiceBar(juiceBarView) : juiceBars->UnRegisterJuiceBar(juiceBarView);
}

Routine FranchisePage::EnableAnimation(Ref<Animator> animator, float delay)
{
    AWAIT(Seconds(delay));
    // Checked after the wait, because the animator may have gone in the meantime.
    if (animator)
        animator->SetEnabled(true);
}

void FranchisePage::OnVideosMenuItemClicked(const VideoItem& item)
{
    QvDebug::Log("FranchisePage: OnVideosMenuItemClicked");
    // Ends a running slide at its next check.
    carouselTouched = true;
    auto& lastSeen = videosUserData.franchiseUserDataDictionary;
    // Without a target there is nothing to remember, and an earlier entry for this template stays
    // as it is.
    if (!item.btnPlay.targetPageID.empty())
        lastSeen[franchisePageData.templateID] = item.btnPlay.targetPageID;

    // Rebuilt from the dictionary, which leaves one entry per template however often its videos
    // are opened.
    videosUserData.franchiseUserDataList.clear();
    for (const auto& [templateID, videoPageID] : lastSeen)
        videosUserData.franchiseUserDataList.push_back({templateID, videoPageID});
    UserProgressionManager::Instance()->SaveUserData(videosUserData);
    OnButtonItemClick(item.btnPlay);
}

void FranchisePage::OnTabClickedHandler(int index)
{
    if (const std::string name = BottomTabBar::GetTabName(index); !name.empty())
        Analytics.RecordItemTapped(name, PageID());
}

void FranchisePage::OnPointerDown(const PointerEvent& pointer)
{
    // Measured at the press: the list's height is only known once it has been laid out.
    const Rect list = VideosMenu->Place().WorldRect();
    // The list runs sideways, so this is half its height. With a height of 800, a press 350 above
    // the centre counts as a touch and one 420 above does not; the horizontal position plays no
    // part. An earlier touch is kept by the |=.
    const float carouselHalfWidth = CAROUSEL_HALF_WIDTH_MULTIPLY_FACTOR * list.Height();
    carouselTouched |= std::abs(pointer.Position.y - list.Center().y) <= carouselHalfWidth;
}

void FranchisePage::Update()
{
    // The handle prevents a second slide while one is running.
    if (Time::Now() >= timer && !_hint &&
        !videosUserData.franchiseUserDataDictionary.contains(franchisePageData.templateID))
        _hint = StartRoutine(CarouselSlideAnimation());
}

// Slides to 0.9 and back to 0.025, then snaps to 0. At 0.15 per second the way there takes 6 s and
// the way back about 5.8 s. Nothing resets carouselTouched, so after a touch a newly started
// routine skips both loops and merely sets the timer again.
Routine FranchisePage::CarouselSlideAnimation()
{
    QvDebug::Log(
        fmt::format("FranchisePage: CarouselSlideAnimation - carouselTouched={}", carouselTouched ? "True" : "False"));
    const Ref<ScrollView> list = VideosScrollView();
    while (!carouselTouched && list->NormalizedPosition() < CAROUSEL_SLIDE_ANIMATION_MAX_POS)
    {
        SlideTowards(*list, 1);
        AWAIT(NextFrame());
    }
    while (!carouselTouched && list->NormalizedPosition() > CAROUSEL_SLIDE_ANIMATION_MIN_POS)
    {
        SlideTowards(*list, 0);
        AWAIT(NextFrame());
    }
    // After a touch the list stays where the child has it.
    if (!carouselTouched)
        list->SetNormalizedPosition(0);
    timer = Time::Now() + CAROUSEL_SLIDE_ANIMATION_BEFORE_STARTS_DELAY;
}

void FranchisePage::SlideTowards(ScrollView& list, float end)
{
    // Scaled by the frame time, so the pace does not depend on the frame rate: a frame of 0.02 s
    // moves the list by 0.003.
    list.SetNormalizedPosition(
        MoveTowards(list.NormalizedPosition(), end, CAROUSEL_SLIDE_ANIMATION_SPEED * Time::Delta()));
}

}
