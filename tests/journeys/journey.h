#pragma once

#include <source_location>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/drive/driver.h"
#include "tests/drive/scene_query.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace Moonpebble
{

inline constexpr char HOME_PAGE_ID[] = "HP_Subscribed_W";
inline constexpr char POPUP_OK[] = "GenericPopup/Card/BtnOk";

/// A test that uses the whole app as a person would, on a data folder and a stand-in of its own. Objects are named as
/// in "tests/drive/scene_query.h". A step that cannot be taken ends the test, and reports its line, what is on the
/// screen, the end of the log and the file of a screenshot. An exception that escapes in the app fails the test.
class Journey : public testing::Test
{
public:
    using Place = std::source_location;

    Journey();

    /// Takes effect when `App` or any step is first used.
    DriverOptions Options;
    LogCapture Logged;

    /// For what has no step here: drags, several fingers, keys, the microphone's permission, low memory.
    Driver& App();
    /// The app's own folder.
    std::filesystem::path DataFolder() const { return Options.Data / "moonpebble"; }

    /// Starts the app, or starts it again, on what the last run left.
    void Start() { App().Start(); }
    void Quit() { App().Quit(); }
    /// Ends the app and the stand-in, and forgets all that they stored.
    void StartOver();
    /// Takes the steps for as far as they go, and tells whether that was to their end. Only an exception that escapes
    /// in the app fails the test.
    bool Attempt(const std::function<void()>& steps);

    /// Starts as somebody who has been through the first-time flow and, unless told otherwise, has consented.
    void StartAsKnownUser(bool hasConsented = true);
    /// The same, and waits for the home page.
    void StartAtHome(Place place = Place::current());
    /// Goes straight to a page, as a button with that target would, and waits until it can be used.
    void Open(const std::string& pageId, Place place = Place::current());
    /// From the home page, through the parental gate.
    void OpenSettings();
    /// On the settings page: an entry of its menu.
    void ChooseInSettings(const std::string& entry);
    /// On the settings page: a language by the name that its list shows, and yes to both questions.
    void ChooseLanguage(std::string_view shownName);
    void PassTheGate();
    /// On the operator log-in page: the first operator, area code 11 and the number, until the age question.
    void LogInByPhone(const std::string& number);
    bool IsLoading() const;
    /// Until that page is shown and no loading screen covers it.
    void UntilPage(const std::string& pageId, double seconds = Driver::PATIENCE, Place place = Place::current());

    /// Before the start: has the stand-in serve the sample content with every file of that name changed.
    void EditContent(std::string_view fileName, const std::function<std::string(std::string)>& change);
    void EditContent(std::string_view fileName, std::string_view from, std::string_view to);
    /// Takes the edits back.
    void RestoreContent();
    /// Before the start: every picture is served as a small grey square, for decoding them is most of a journey's time.
    void ShrinkPictures();

    void Wait(double seconds) { App().Wait(seconds); }
    void Until(std::string_view name, double seconds = Driver::PATIENCE, Place place = Place::current());
    void UntilGone(std::string_view name, double seconds = Driver::PATIENCE, Place place = Place::current());
    /// Until a label contains the text.
    void UntilText(std::string_view text, double seconds = Driver::PATIENCE, Place place = Place::current());
    void Until(const std::function<bool()>& condition, double seconds = Driver::PATIENCE,
               Place place = Place::current());

    /// Waits, as a person would, until the object is there and nothing covers it.
    void Tap(std::string_view name, Place place = Place::current());
    void Type(std::string_view text) { App().Type(text); }
    /// Taps an input field and replaces its text.
    void Fill(std::string_view name, std::string_view text, Place place = Place::current());
    /// What the microphone hears next.
    void Say(const std::filesystem::path& wav, Place place = Place::current());

    bool IsShown(std::string_view name) const { return !FindActive(name).empty(); }
    bool CanTap(std::string_view name) const { return static_cast<bool>(ReachablePoint(name)); }
    bool ShowsText(std::string_view text) const;
    /// The first active object of that name.
    Ref<SceneObject> Find(std::string_view name, Place place = Place::current());
    ObjectView View(std::string_view name, Place place = Place::current()) { return ViewOf(*Find(name, place)); }
    /// The first text at or below the object.
    std::string TextOf(std::string_view name, Place place = Place::current());

    /// The requests since the start, or since `ForgetRequests`, whose URL contains the text.
    std::vector<StandIn::Exchange> Requests(std::string_view urlText = {});
    void ForgetRequests();
    /// The mail since the last call.
    std::vector<StandIn::Mail> Mail() { return App().Servers().TakeMail(); }

    /// The account server, asked past the app, as another device would: the body of its answer, which must be a yes.
    /// A GET without a body, else a POST of it.
    std::string AskServer(const std::string& path, const std::string& postedBody = {}, Place place = Place::current());

    void Net(bool on) { App().SetOnline(on); }
    /// For requests whose URL contains the text: that many, or all until `Recover`.
    void Fail(std::string urlText, int status = 500, std::optional<int> times = {});
    void Fail(std::string urlText, StandIn::Fault::Kind effect, std::optional<int> times = {});
    void Recover() { App().Servers().ClearFaults(); }

    /// Saves SUITE.TEST.NAME.png, but only when MOONPEBBLE_SHOTS names a folder: drawing is slow.
    void Shot(std::string_view name, Place place = Place::current());

    /// Ends the test as a step that cannot be taken does.
    [[noreturn]] void Abandon(const std::string& reason, Place place = Place::current());

private:
    void CopyContent();
    void Require(const Result<>& outcome, Place place);

    TemporaryFolder _home, _contentCopy;
    std::vector<StandIn::Exchange> _journal;
    std::optional<Driver> _driver;
    std::map<std::filesystem::path, std::string> _uneditedContent;
    bool _isAttempting = false;
};

/// Those of `words` that the requests' URLs or bodies hold, in the order of their first request.
std::vector<std::string> InOrderOfUse(const std::vector<StandIn::Exchange>& requests, std::vector<std::string> words);

}
