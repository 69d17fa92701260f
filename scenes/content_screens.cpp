/*
 * Adds the home, franchise, video, sticker book and reward screens to the app's set. Pages go into
 * named slots, while the pop-ups and the carrousel's installer are appended to shared lists.
 * AddShellScreens assigns both lists afresh, so it has to run before this.
 */
#include "content/franchise/franchise_page.h"
#include "content/home/home_carrousel_order.h"
#include "content/home/home_page.h"
#include "content/rewards/summary_pop_up_view.h"
#include "content/rewards/you_got_sticker_pop_up_view.h"
#include "content/sticker_book/sticker_book_page_state.h"
#include "content/video/video_page.h"
#include "content/video/video_popup_view.h"
#include "scenes/screens.h"

namespace Moonpebble
{

void AddContentScreens(Screens& screens)
{
    screens.Pages._homePage = BuildHomePage;
    screens.Pages._franchisePageGeneric = BuildFranchisePage;
    screens.Pages._videoPage = BuildVideoPage;
    screens.PopUps.push_back({PopUpType::VideoPopup, BuildVideoPopup});
    screens.Installers.emplace_back(HomeCarrouselInstaller);

    screens.PopUps.push_back({PopUpType::Summary, BuildSummaryPopUp});
    screens.PopUps.push_back({PopUpType::YouGotSticker, BuildYouGotStickerPopUp});
    screens.Pages._strickerBookPage = BuildStickerBookPage;
    // The sticker book needs both entries: the builder of its page and the state type for its page
    // type.
    screens.PageStates.emplace(PageType::StickerBook, StateType::Of<StickerBookPageState>());
}
}
