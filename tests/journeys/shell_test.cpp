/*
 * Tests what lies around the pages: the loading screen with its views, the promo video, and the
 * several kinds of pop-up. The Shell fixture serves both as the owner of callbacks and as a locker
 * of the loading screen. Its callbacks write a word into Noted when they run, so a test can check
 * at its end which of them ran and in what order. Controls are also tried at three screen sizes,
 * and the last of these stays in force for the rest of the test.
 */
#include "app/generic_popups/pop_up_manager.h"
#include "app/ioc_container.h"
#include "app/loading/loading_screen.h"
#include "app/loading/loading_views.h"
#include "app/pages/template_catalog.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/signals/global_signals_manager.h"
#include "host/audio/audio_engine.h"
#include "host/scene/screen.h"
#include "host/text/strings.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class Shell : public Journey, public Tracked
{
protected:
    static Ref<LoadingScreen> Cover() { return IocContainer::Instance()->LoadingScreen; }

    // The word is copied into the callback, so it may be run long after this call. One that never
    // runs leaves no trace in Noted, which is how dropped callers are noticed.
    Callback<> Note(std::string what)
    {
        return {this, [this, what] { Noted.push_back(what); }};
    }

    /// It must be in reach on a phone, a long phone and a tablet.
    void CheckAtEverySize(const std::string& name)
    {
        // The smallest size comes last and is not undone, so the steps after a check go on at 1280
        // by 720.
        for (const Vec2 size : {Vec2(2400, 1080), Vec2(2048, 1536), Vec2(1280, 720)})
        {
            Screen::Resize(size);
            Wait(0.5);
            EXPECT_TRUE(CanTap(name)) << name << " at " << size.x;
            Shot(fmt::format("{}.{}", name, size.x));
        }
    }

    std::vector<std::string> Noted;
};

Page::ButtonItem Answer(std::string picture)
{
    return {.image{std::move(picture)}};
}

Page::GenericPopupOneButtonItem Message(std::string text)
{
    return {{"popup_board.png"}, std::move(text), Answer("button_check.png")};
}

TEST_F(Shell, TheLoadingScreenStaysUntilItsLastLockerLetsGoOrDies)
{
    StartAtHome();
    Tracked first, stranger;
    auto second = std::make_unique<Tracked>();
    // The first locker locks twice but lets go once below: locks are kept by owner, not counted. A
    // stranger's letting go changes nothing, so after both calls the second locker alone holds the
    // screen.
    for (Tracked* locker : {&first, &first, second.get()})
        Cover()->LockShow(locker);
    Cover()->LockHide(&stranger);
    Cover()->LockHide(&first);
    CheckAtEverySize("LoadingScreen/Loading");
    EXPECT_FALSE(CanTap("BtnStickerBook"));

    // A locker that dies lets go by dying, and the screen starts to fade.
    second.reset();
    Wait(0.1);
    EXPECT_TRUE(IsShown("LoadingScreen/Loading")) << "it fades";
    // Locking again in the middle of the fade must cancel it. The second that follows is longer
    // than the fade, so a leftover one would have hidden the screen by then.
    Cover()->LockShow(&first);
    Wait(1);
    EXPECT_TRUE(IsShown("LoadingScreen/Loading")) << "the fade that was overtaken must not take it away";
    Cover()->LockHide(&first);
    UntilGone("LoadingScreen/Loading", 0.4);
}

TEST_F(Shell, ThePromoVideoPlaysToItsEndWithAllOtherSoundHeld)
{
    Start();
    Until("PromoVideo");
    CheckAtEverySize("PromoVideo");
    // The cover goes before the video ends, so from here the video alone keeps the other sound
    // paused.
    Until([] { return !Cover()->IsShowed(); });
    EXPECT_TRUE(IsShown("PromoVideo"));
    EXPECT_TRUE(AudioListener::IsPaused());
    UntilGone("PromoVideo");
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_EQ(Cover()->GetMode(), LoadingScreenType::PermanentLoadingScreen);
}

TEST_F(Shell, TheFirstLoadingViewSpeaksTheUsersLanguageOrEnglish)
{
    StartAtHome();
    // MY has no line of its own, so it falls back to the English one and leaves a note in the log.
    for (const auto& [language, line] : {std::pair{Model::Language::PT, "Acordando as histórias..."},
                                         {Model::Language::MY, "Waking up the stories..."}})
    {
        UserDataManager::Instance()->SetAppLanguage(language);
        // Hidden and shown again for each language, so that the view picks its line anew.
        Cover()->Hide();
        Cover()->SetMode(LoadingScreenType::FirstLoadingScreen);
        Cover()->Show();
        EXPECT_EQ(TextOf("FirstLoading/Line"), line);
    }
    EXPECT_TRUE(Logged.Contains("Need add MY to configurations."));
    CheckAtEverySize("FirstLoading");
    Cover()->Hide();
    EXPECT_FALSE(IsShown("FirstLoading"));
}

TEST_F(Shell, TheSlidesNeverEndOnTheirFirst)
{
    StartAtHome();
    Cover()->SetMode(LoadingScreenType::None);
    Cover()->Show();
    // Asked to finish at once, the slides must still move on to another text before they go.
    Cover()->_firstAnimLoading.As<LoadingAnimationView>()->WaitAnimCompleteAndHide();
    const std::string first = TextOf("Slides");
    CheckAtEverySize("Slides");
    Wait(4);
    EXPECT_NE(TextOf("Slides"), first);
    UntilGone("Slides", 0.7);
}

TEST_F(Shell, APageViewWhoseSpritesNeverArriveIsUncoveredAllTheSame)
{
    // Every sticker picture fails, so the cover is still up after five seconds. The book must
    // nevertheless come into reach of the tap on its close button.
    Fail("/sticker_");
    StartAtHome();
    GlobalSignalsManager::Instance().NavigationTo.NavigatePage.Raise(PageType::StickerBook);
    Wait(5);
    EXPECT_TRUE(Cover()->IsShowed());
    Tap("StickerBook/SafeArea/BtnClose");
    UntilGone("StickerBook");
}

TEST_F(Shell, APageViewStateWithoutItsViewLeadsBackToThePages)
{
    StartAtHome();
    // A reference, so that emptying it changes the catalogue itself; the old template is kept to
    // be put back.
    Template<PageViewBase>& book = IocContainer::Instance()->TemplateCatalog.As<TemplateCatalog>()->_strickerBookPage;
    const Template<PageViewBase> kept = std::exchange(book, {});
    GlobalSignalsManager::Instance().NavigationTo.NavigatePage.Raise(PageType::StickerBook);
    Wait(1);
    EXPECT_TRUE(Logged.Contains("StickerBookPageView view"));
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(CanTap("BtnStickerBook"));

    book = kept;
    // Opening the book again shows that the failed attempt left the navigation in working order.
    GlobalSignalsManager::Instance().NavigationTo.NavigatePage.Raise(PageType::StickerBook);
    Until("StickerBook/SafeArea/BtnClose");
}

TEST_F(Shell, ThereIsOneNoInternetPopUpAndItLiesAboveEverything)
{
    StartAtHome();
    const auto popUps = IocContainer::Instance()->PopUpSystem;
    popUps->OpenOneButtonPopUp("We have sent a new code to your mailbox. It is good for ten minutes.", "Got it",
                               Note("message"));
    CheckAtEverySize("OneButtonPopUp/Card/BtnOk");

    // With the loading screen locked over the page and the other pop-up, the pop-up about the
    // connection must still be in reach.
    Cover()->LockShow(this);
    popUps->OpenNoInternetConnectionPopUp(Note("first"));
    // Asked for while the first is open, this one is dropped together with its callback: "second"
    // never appears in Noted.
    popUps->OpenNoInternetConnectionPopUp(Note("second"));
    CheckAtEverySize("NoInternetPopUp/Card/BtnOk");
    Tap("NoInternetPopUp/Card/BtnOk");
    EXPECT_FALSE(IsShown("NoInternetPopUp"));
    Cover()->LockHide(this);
    Tap("OneButtonPopUp/Card/BtnOk");
    EXPECT_THAT(Noted, ElementsAre("first", "message"));
    EXPECT_TRUE(CanTap("BtnStickerBook"));
}

TEST_F(Shell, PopUpTextsWithoutTheGateGiveWayToTheLastGoodOnesOrStopTheStart)
{
    // The stand-in serves the copy that this makes from its start on.
    EditContent("popups.json", [](std::string text) { return text; });
    StartAtHome();
    Quit();
    // The start before this one stored a copy with the gate's texts. Now that the served file
    // lacks them, that copy is used instead.
    EditContent("popups.json", "areYouGrownUp", "somethingElse");
    StartAtHome();
    EXPECT_TRUE(Logged.Contains("The last copy of popups that could be read stands in for it"));
    IocContainer::Instance()->PopUpSystem->OpenYouGrowUpPopUp(Note("passed"), Note("failed"));
    Until("ParentalGate");
    EXPECT_THAT(Noted, IsEmpty());

    Quit();
    // Without the stored copies nothing can stand in for the broken file, so the start stops at a
    // pop-up.
    for (const auto& file : std::filesystem::directory_iterator(DataFolder()))
        if (Strings::Contains(file.path().filename().string(), ".cms."))
            std::filesystem::remove(file);
    Start();
    Until("NotLoadedPopUp", 40);
    EXPECT_EQ(TextOf("NotLoadedPopUp/Card/Description"), "The stories could not be loaded.");
    // The content is mended while the app waits, so the button's new attempt can succeed without
    // another start.
    RestoreContent();
    Wait(1);
    Tap("NotLoadedPopUp/Card/BtnOk");
    UntilPage(HOME_PAGE_ID);
}

TEST_F(Shell, OfThePooledPopUpsOnlyTheNewestShowsAndAReusedOneForgetsItsCaller)
{
    StartAtHome();
    const auto pool = PopUpManager::Instance();
    pool->ShowPopUp(Message("Something went wrong. Please try again in a moment."), Note("error"));
    // The newer message hides the older one, which comes back once this is answered; hence "no" is
    // noted before "error".
    pool->ShowPopUp({Message("Do you want to change the language?"), Answer("button_close.png")}, Note("yes"),
                    Note("no"));
    EXPECT_FALSE(ShowsText("Something went wrong"));
    CheckAtEverySize("GenericPopup/Card/BtnCancel");
    Tap("GenericPopup/Card/BtnCancel");
    CheckAtEverySize("GenericPopup/Card/BtnOk");
    Tap("GenericPopup/Card/BtnOk");
    EXPECT_FALSE(IsShown("GenericPopups"));

    pool->ShowPopUp(Message("Thank you!"), Note("thanks"));
    EXPECT_EQ(TextOf("GenericPopup"), "Thank you!");
    Tap("GenericPopup/Card/BtnOk");
    EXPECT_THAT(Noted, ElementsAre("no", "error", "thanks"));
    // The third message found a free pop-up among the two already made. Its callback alone ran, as
    // "error" is noted only once.
    EXPECT_EQ(pool->Object()->ChildCount(), 2);
}

TEST_F(Shell, AScrollPopUpCentresAShortTextAndScrollsALongOneToItsButtons)
{
    StartAtHome();
    const auto open = [&](const std::string& text) {
        const auto popup = Instantiate(BuildGenericPopupScrollButton, Find(HOME_PAGE_ID));
        popup->BuildPopup({{Message(text), Answer("button_close.png"), Answer("button_check.png")}}, Note("ok"),
                          Note("left"), Note("right"));
        popup->Show(true);
        Wait(1);
    };

    open("Shall we go on?");
    CheckAtEverySize("Container/Text/BtnLeft");
    // A short text is centred in its window, while the long one below starts at the window's top
    // edge, with its buttons out of reach until it is scrolled.
    EXPECT_NEAR(View("Mask/Container").Area.Center().y, View("Card/Mask").Area.Center().y, 1);
    Tap("Container/Text/BtnLeft");
    Tap("GenericPopup/Card/BtnOk");

    std::string terms;
    for (int i = 1; i <= 8; ++i)
        terms += fmt::format("Rule {}: stories are best with a grown-up nearby and a blanket at hand. ", i);
    open(terms);
    CheckAtEverySize("Card/Mask");
    const Rect window = View("Card/Mask").Area;
    EXPECT_NEAR(View("Container/Text").Area.Min.y, window.Min.y, 1);
    EXPECT_FALSE(CanTap("Text/BtnRight"));
    // Dragging from the middle to the top edge of the screen pulls the end of the text, with its
    // buttons, into the window.
    App().Drag(window.Center(), {window.Center().x, 0});
    Wait(2);
    Shot("scrolled");
    Tap("Text/BtnRight");
    EXPECT_THAT(Noted, ElementsAre("left", "ok", "right"));
}

}
}
