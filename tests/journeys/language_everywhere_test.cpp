/*
 * Walks the app in one chosen language through the first-time flow, the parental gate and the
 * consent, offline, summary, sticker and exit pop-ups. At its stops it checks that no text found
 * only in the English content shows, and that some text of the language does. The expected texts
 * are read from the content files of both languages, so the tests hold no translations. The walk
 * is one sequence: a later step relies on the earlier ones having closed what would cover it, and
 * both tests run it with their own language.
 */
#include <nlohmann/json.hpp>

#include "app/ioc_container.h"
#include "app/pages/view_manager.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/texts/language_manager.h"
#include "host/files/files.h"
#include "host/text/strings.h"
#include "server/stickers/juice_bar_system.h"
#include "tests/journeys/journey.h"

namespace Moonpebble
{
namespace
{

// Used as a folder name under cms, so it has to match the content tree.
constexpr char ENGLISH[] = "UNKNOWN";

/// The texts of the sample configurations and home page: those only English has, and those of one other language as
/// its labels draw them.
class Wording
{
public:
    // All files of both languages are read before anything is subtracted, because a text may stand
    // in different files for the two languages.
    Wording(const Journey& journey, const std::string& language, const std::string& product)
    {
        const std::filesystem::path content = journey.Options.Content;
        const auto collect = [](const std::filesystem::path& file, std::set<std::string>& found) {
            // A lambda cannot name itself in its own initializer, so it is handed itself as a
            // parameter. For an object the loop visits the values, not the keys, so keys never
            // count as texts; numbers, booleans and null are passed over.
            const auto each = [&found](const auto& self, const nlohmann::json& value) -> void {
                if (value.is_string())
                    found.insert(Strings::Trim(value.get<std::string>()));
                else if (value.is_structured())
                    for (const nlohmann::json& item : value)
                        self(self, item);
            };
            // A file that cannot be read counts as JSON null and adds no text, so a language may
            // lack one of the files. A file with broken JSON makes the parse throw.
            each(each, nlohmann::json::parse(Files::ReadText(file).ValueOr("null")));
        };
        std::set<std::string> theirs;
        // With the versions of the pop-ups that the server varies: each start may have another.
        for (const char* file :
             {"popups.json", "popups.2.json", "popups.3.json", "ftue.json", "sticker-book.json", "collections.json"})
        {
            collect(content / "cms" / ENGLISH / file, _englishOnly);
            collect(content / "cms" / language / file, theirs);
        }
        const std::string homePage = std::string(HOME_PAGE_ID) + ".json";
        collect(content / "media/1/tirvexmoonpebble-unknown/page" / homePage, _englishOnly);
        collect(content / "media/1" / product / "page" / homePage, theirs);
        for (const std::string& text : theirs)
        {
            // The raw text is erased, since the English set holds raw texts, while the form for
            // labels goes into the other set. With A and B in English and B and C in the language,
            // A alone stays forbidden: names and ids that both share do not count as untranslated.
            _englishOnly.erase(text);
            _theirs.insert(LanguageManager::GetText(text));
        }
    }

    /// Below the object of that name: no text of English's own, and some of the language.
    void ExpectOn(std::string_view name) const
    {
        int spoken = 0;
        for (const ObjectView& item : ActiveTree())
        {
            // Matches any part of the path, so the name may also be several steps joined by
            // slashes, as in the exit check.
            if (item.Path.find(name) == std::string::npos)
                continue;
            const std::string text = Strings::Trim(item.Text);
            EXPECT_FALSE(_englishOnly.contains(text)) << item.Path << " shows \"" << text << "\"";
            spoken += _theirs.contains(text);
        }
        // Without this an empty pop-up, or a misspelt name, would pass, as neither shows any
        // English.
        EXPECT_GT(spoken, 0) << name << " shows nothing of the language";
    }

private:
    std::set<std::string> _englishOnly, _theirs;
};

/// Taps the close button of the pop-up of that name.
void Close(Journey& journey, const std::string& popUp)
{
    // The slashes on both sides keep a pop-up whose name merely contains this one from matching.
    // The first match is tapped and ends the method, so the line after the loop is reached only
    // when there is none.
    for (const ObjectView& item : ActiveTree())
        if (item.Path.find("/" + popUp + "/") != std::string::npos && item.Path.ends_with("/BtnClose"))
            return journey.Tap(item.Path);
    journey.Abandon(popUp + " has no close button");
}

/// An activity that has just ended, as a game's or a video's end would show it.
struct Activity : Tracked
{
    void End(int stars)
    {
        const auto model = std::make_shared<SummaryPopUpModel>();
        model->Score = 500;
        model->NumberOfStars = stars;
        // As a game page does: the stars are earned as the summary opens.
        IocContainer::Instance()->JuiceBarSystem->AddPointsToJuiceBars(stars);
        IocContainer::Instance()->PopUpSystem->OpenSummary(model, {}, {});
    }
};

void ExpectTheLanguageInEveryPopUp(Journey& journey, std::string_view shownName, const std::string& language,
                                   const std::string& product)
{
    journey.StartAtHome();
    journey.OpenSettings();
    // A guest who has not registered yet, as after a log-out: the new launch starts with the first-time flow.
    const auto& registration = IocContainer::Instance()->PlayerModel.RegistrationData();
    registration->IsSkipped = false;
    registration->SetChanges();
    journey.ChooseLanguage(shownName);
    const Wording words(journey, language, product);

    journey.Until("WelcomeScreen");
    journey.Wait(1);
    journey.Shot("welcome");
    words.ExpectOn("FirstTimeFlow");
    journey.Type("\n\nRobin\n\n");
    journey.Until("EmailScreen");
    // Fails a single time: the first tap on the button brings the error pop-up, and the second one
    // signs in.
    journey.Fail("sign-in", 500, 1);
    journey.Fill("Email", "robin@example.com");
    journey.Tap("BtnContinue");
    journey.Until("OneButtonPopUp");
    journey.Wait(1);
    journey.Shot("one_button");
    words.ExpectOn("OneButtonPopUp");
    journey.Tap("OneButtonPopUp/Card/BtnOk");
    journey.UntilGone("OneButtonPopUp");
    journey.Tap("BtnContinue");
    journey.UntilGone("FirstTimeFlow");
    journey.UntilPage(HOME_PAGE_ID);

    journey.Tap("BtnParentsZone");
    journey.Until("ParentalGate");
    journey.Wait(1.6);
    journey.Shot("gate");
    words.ExpectOn("ParentalGate");
    Close(journey, "ParentalGate");
    journey.UntilGone("ParentalGate");

    const auto popUps = IocContainer::Instance()->PopUpSystem;
    popUps->OpenGDPRPopUp();
    journey.Until("ConsentPopUp");
    journey.Wait(1);
    journey.Shot("consent");
    words.ExpectOn("ConsentPopUp");
    popUps->OpenPrivacyPolicyPopUp({});
    journey.Until("TextPopUp");
    journey.Wait(1);
    journey.Shot("privacy");
    words.ExpectOn("TextPopUp");
    Close(journey, "TextPopUp");
    // The terms open in a pop-up of the same name, so the privacy text must be gone first;
    // otherwise the next wait would be met by the old one. The consent pop-up stays open beneath
    // both.
    journey.UntilGone("TextPopUp");
    popUps->OpenTermsOfConditionPopup({});
    journey.Until("TextPopUp");
    journey.Wait(1);
    journey.Shot("terms");
    words.ExpectOn("TextPopUp");
    Close(journey, "TextPopUp");
    journey.UntilGone("TextPopUp");
    journey.Tap("CheckBox");
    journey.Tap("BtnAccept");
    journey.UntilGone("ConsentPopUp");

    popUps->OpenNoInternetConnectionPopUp({});
    journey.Until("NoInternetPopUp");
    journey.Wait(1);
    journey.Shot("no_internet");
    words.ExpectOn("NoInternetPopUp");
    journey.Tap("NoInternetPopUp/Card/BtnOk");
    journey.UntilGone("NoInternetPopUp");

    Activity game;
    game.End(3);
    journey.Wait(3);
    journey.Shot("summary");
    words.ExpectOn("SummaryPopUp");
    journey.Tap("BtnContinue");
    journey.UntilGone("SummaryPopUp");
    // The bar takes five stars: the three from before leave it short, and these two fill it, 3 + 2
    // = 5, which brings the sticker pop-up.
    game.End(2);
    journey.Until("YouGotStickerPopUp");
    journey.Wait(2);
    journey.Shot("sticker");
    words.ExpectOn("YouGotStickerPopUp");
    journey.Tap("BtnPresent");
    journey.Wait(2);
    journey.Tap("BtnToCollection");
    journey.Until("StickerBook");
    journey.Wait(3);
    // The panel may or may not have come up by now; if it has, it must be gone before the book is
    // checked and closed.
    if (journey.IsShown("RevealPanel"))
    {
        journey.Tap("RevealPanel");
        journey.UntilGone("RevealPanel");
    }
    journey.Shot("book");
    words.ExpectOn("StickerBook");
    journey.Tap("BtnClose");
    journey.UntilGone("StickerBook");

    journey.UntilPage(HOME_PAGE_ID);
    // As the back key of a page with nowhere to go back to.
    ViewManager::Instance()->ShowExitPopup();
    journey.Wait(1);
    journey.Shot("exit");
    words.ExpectOn(std::string(HOME_PAGE_ID) + "/GenericPopup");
}

TEST_F(Journey, LanguageEverywhereInPortuguese)
{
    ExpectTheLanguageInEveryPopUp(*this, "Português", "PT", "tirvexmoonpebble-pt");
}

TEST_F(Journey, LanguageEverywhereInHebrew)
{
    // The name is written with its letters reversed, last letter first, which is how the label
    // holds it for drawing from left to right.
    ExpectTheLanguageInEveryPopUp(*this, "תירבע", "HE", "tirvexmoonpebble-he");
}

}
}
