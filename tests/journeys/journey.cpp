/*
 * Carries out the steps of a journey against a driver that is created on first use. Waiting steps
 * poll the app until a condition holds or time runs out, and a step that cannot be taken ends in
 * Abandon, directly or through Require. Abandon either throws a plain exception, which Attempt
 * turns into false, or records a failure with a description of the screen and ends the test.
 * Requests are gathered in a journal of the fixture's own, so that they can be searched
 * repeatedly.
 */
#include "tests/journeys/journey.h"

#include <fmt/format.h>
#include <gtest/gtest-spi.h>

#include "host/text/strings.h"
#include "host/text/utf8.h"
#include "host/ui/input_field.h"
#include "host/ui/text.h"
#include "host/window/screenshot.h"

namespace Moonpebble
{
namespace
{

// Counted from the end of the list, so the objects in front are the ones that are kept.
constexpr std::size_t OBJECTS_REPORTED = 80;

// Works only while a test is running. The shot "exit" of HomeOffersToLeaveTheApp becomes
// "Journey.HomeOffersToLeaveTheApp.exit.png"; slashes, as in the names of parameterized tests,
// would otherwise be taken for folders.
std::string ShotName(std::string_view name)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return Strings::Replace(fmt::format("{}.{}.{}.png", test.test_suite_name(), test.name(), name), "/", "_");
}

/// The objects that show something, each with its nearest parents; those in front come last.
std::string DescribeScreen()
{
    // A path keeps its end, where the object's own name is, and a text its beginning: of a path of
    // 100 characters the first 30 are dropped.
    constexpr std::size_t PATH_LENGTH = 70, TEXT_LENGTH = 60;
    auto views = ActiveTree();
    std::erase_if(views, [](const ObjectView& view) { return view.Text.empty() && view.Picture.empty(); });

    std::string report = "On the screen:\n";
    for (const ObjectView& view : std::span(views).last(std::min(views.size(), OBJECTS_REPORTED)))
        report +=
            fmt::format("  {}  {}\n", view.Path.substr(view.Path.size() - std::min(view.Path.size(), PATH_LENGTH)),
                        view.Text.empty() ? '[' + view.Picture + ']' : '"' + view.Text.substr(0, TEXT_LENGTH) + '"');

    const auto file = std::filesystem::temp_directory_path() / "moonpebble-failures" / ShotName("failure");
    const Result<> saved = SaveScreenshot(file);
    // When the screenshot cannot be saved, the error takes the place of its path and the rest of
    // the report still stands.
    return report + "Screenshot: " + (saved ? file.string() : saved.Error());
}

}

Journey::Journey()
{
    // Set in the body because _home is declared after Options and does not exist yet when Options
    // is constructed.
    Options.Data = _home.Path();
}

Driver& Journey::App()
{
    // Options are read here, once; a later change has no effect until StartOver has dropped the
    // driver.
    return _driver ? *_driver : _driver.emplace(Options);
}

void Journey::StartOver()
{
    // The driver goes first, so that nothing is still using the folder when it is removed. Options
    // and edits of the content are kept, and the next step creates a new driver.
    _driver.reset();
    _journal.clear();
    std::filesystem::remove_all(Options.Data);
}

bool Journey::Attempt(const std::function<void()>& steps)
{
    testing::TestPartResultArray failures;
    // From here to the end of the function, failures reported on this thread land in the array
    // instead of failing the test.
    const testing::ScopedFakeTestPartResultReporter intercepted(&failures);
    bool isAtEnd = false;
    _isAttempting = true;
    try
    {
        steps();
        // Reached only when no step threw. A failed EXPECT does not throw, so the array has to be
        // looked at as well.
        isAtEnd = failures.size() == 0;
    }
    catch (const std::exception&)
    {}
    _isAttempting = false;
    return isAtEnd;
}

void Journey::Until(std::string_view name, double seconds, Place place)
{
    Require(App().Until(name, seconds), place);
}

void Journey::UntilGone(std::string_view name, double seconds, Place place)
{
    // IsShown asks for active objects, so one that is merely hidden counts as gone.
    if (!App().Until([&] { return !IsShown(name); }, seconds))
        Abandon(fmt::format("\"{}\" is still there after {} s", name, seconds), place);
}

void Journey::UntilText(std::string_view text, double seconds, Place place)
{
    if (!App().Until([&] { return ShowsText(text); }, seconds))
        Abandon(fmt::format("The text \"{}\" did not appear within {} s", text, seconds), place);
}

void Journey::Until(const std::function<bool()>& condition, double seconds, Place place)
{
    if (!App().Until(condition, seconds))
        Abandon(fmt::format("The condition did not come true within {} s", seconds), place);
}

void Journey::Tap(std::string_view name, Place place)
{
    // When the wait is in vain, the tap says why.
    std::ignore = App().Until([&] { return CanTap(name); });
    Require(App().Tap(name), place);
}

void Journey::Fill(std::string_view name, std::string_view text, Place place)
{
    // The tap gives the field the focus, without which the keys below would not reach it.
    Tap(name, place);
    const auto field = Find(name, place)->GetComponentInChildren<InputField>();
    if (!field || !field->IsFocused())
        Abandon(fmt::format("\"{}\" is no input field, or did not take the focus", name), place);
    // Puts the caret behind the last character, so that the backspaces remove the whole text.
    App().PressKey(Key::End);
    // One backspace for each character, not each byte: "né" takes three bytes in UTF-8 but two
    // backspaces.
    Type(std::string(Utf8::Decode(field->Value()).size(), '\b'));
    Type(text);
}

void Journey::Say(const std::filesystem::path& wav, Place place)
{
    Require(App().Audio().SayFile(wav), place);
}

bool Journey::ShowsText(std::string_view text) const
{
    // The empty name stands for all active objects.
    return std::ranges::any_of(FindActive(""), [&](const Ref<SceneObject>& object) {
        const auto label = object->GetComponent<Text>();
        return label && label->Enabled() && Strings::Contains(label->Value(), text);
    });
}

Ref<SceneObject> Journey::Find(std::string_view name, Place place)
{
    const auto found = FindActive(name);
    if (found.empty())
        Abandon(fmt::format("No active object is called \"{}\"", name), place);
    return found.front();
}

std::string Journey::TextOf(std::string_view name, Place place)
{
    for (const Ref<Text>& label : Find(name, place)->GetComponentsInChildren<Text>())
        if (label->IsActiveAndEnabled())
            return label->Value();
    // Abandon does not return, so no value is needed here.
    Abandon(fmt::format("\"{}\" shows no text", name), place);
}

std::vector<StandIn::Exchange> Journey::Requests(std::string_view urlText)
{
    std::ranges::move(App().Servers().TakeJournal(), std::back_inserter(_journal));
    std::vector<StandIn::Exchange> matching;
    std::ranges::copy_if(_journal, std::back_inserter(matching),
                         [&](const auto& exchange) { return Strings::Contains(exchange.Asked.Url, urlText); });
    return matching;
}

void Journey::ForgetRequests()
{
    // Both stores have to be cleared, or requests not yet fetched would turn up in the next call
    // of Requests.
    App().Servers().TakeJournal();
    _journal.clear();
}

void Journey::Fail(std::string urlText, int status, std::optional<int> times)
{
    App().Servers().Inject({.UrlText = std::move(urlText), .Status = status, .Times = times});
}

void Journey::Fail(std::string urlText, StandIn::Fault::Kind effect, std::optional<int> times)
{
    App().Servers().Inject({.UrlText = std::move(urlText), .Effect = effect, .Times = times});
}

void Journey::Shot(std::string_view name, Place place)
{
    if (const char* folder = std::getenv("MOONPEBBLE_SHOTS"))
        Require(SaveScreenshot(std::filesystem::path(folder) / ShotName(name)), place);
}

void Journey::Require(const Result<>& outcome, Place place)
{
    if (!outcome)
        Abandon(outcome.Error(), place);
}

void Journey::Abandon(const std::string& reason, Place place)
{
    // Inside Attempt a failed step is an expected outcome, so nothing is reported and no
    // screenshot is taken.
    if (_isAttempting)
        throw std::runtime_error(reason);
    const int line = static_cast<int>(place.line());
    // Reported at the caller's place, so the failure points to the step in the test. The scene is
    // described only while the app runs.
    ADD_FAILURE_AT(place.file_name(), line) << reason << '\n'
                                            << (App().IsRunning() ? DescribeScreen() : "The app is not running.");
    // GoogleTest takes this exception as a failure that has been reported already.
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, place.file_name(), line, reason.c_str()});
}

std::vector<std::string> InOrderOfUse(const std::vector<StandIn::Exchange>& requests, std::vector<std::string> words)
{
    std::vector<std::string> seen;
    // A word is struck off at its first use, so it appears once at most, and one that is never
    // used is left out. With words a, b and c, a first request holding c and a second holding a,
    // the result is c, a.
    for (const StandIn::Exchange& request : requests)
        std::erase_if(words, [&](const std::string& word) {
            const bool isUsed = Strings::Contains(request.Asked.Url + request.Asked.Body, word);
            if (isUsed)
                seen.push_back(word);
            return isUsed;
        });
    return seen;
}

std::string Journey::AskServer(const std::string& path, const std::string& postedBody, Place place)
{
    const StandIn::Response reply = App().Servers().Handle({.Method = postedBody.empty() ? "GET" : "POST",
                                                            .Url = "https://prod.api.localhost:8443" + path,
                                                            .Headers = {{"Content-Type", "application/json"}},
                                                            .Body = postedBody});
    // A wrong status fails the test but does not end it. The message names the caller's line
    // because the macro reports this one.
    EXPECT_EQ(reply.Status, 200) << path << ": " << reply.Body << " at line " << place.line();
    return reply.Body;
}

}
