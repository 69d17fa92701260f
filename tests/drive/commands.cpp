/*
 * Turns one line of text into one call on the driver and one JSON answer. Execute looks up the
 * first word in COMMANDS, builds a Call around the rest of the line and runs the member that the
 * table names. That member parses its argument, acts on the driver and may add to Reply. Failure
 * travels as an exception: Require throws for arguments that make no sense, Check for an action
 * that failed, and Execute turns both into an answer with "ok" false.
 */
#include "tests/drive/commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "host/text/strings.h"
#include "host/window/screenshot.h"
#include "tests/drive/driver.h"
#include "tests/drive/scene_query.h"

namespace Moonpebble
{
namespace
{

using Answer = nlohmann::ordered_json;

// The longest time ToSeconds accepts: 86,400 s, which is 5,184,000 frames at 60 a second.
constexpr double LONGEST_WAIT = 24 * 60 * 60;

/// Thrown by a command whose arguments make no sense.
struct BadUsage
{};

void Require(bool holds)
{
    if (!holds)
        throw BadUsage();
}

// Turns a failed Result into an exception, whose text Execute puts into "error".
void Check(const Result<>& outcome)
{
    if (!outcome)
        throw std::runtime_error(outcome.Error());
}

std::vector<std::string> Words(const std::string& text)
{
    auto words = Strings::Split(text, ' ');
    // Several blanks in a row must not count as words, or AsPoint would refuse a point typed with
    // two blanks between its numbers.
    std::erase(words, "");
    return words;
}

double ToSeconds(std::string_view text)
{
    // Text that is not a number becomes -1, so the range check below refuses it along with
    // negative times.
    const double seconds = Strings::ToReal(text).value_or(-1);
    Require(seconds >= 0 && seconds <= LONGEST_WAIT);
    return seconds;
}

// An empty result means "not two numbers". Tap then takes the text for a name, while ToPoint makes
// it a usage error.
std::optional<Vec2> AsPoint(const std::string& text)
{
    const auto words = Words(text);
    if (words.size() != 2)
        return std::nullopt;
    const auto x = Strings::ToReal(words[0]), y = Strings::ToReal(words[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Vec2 ToPoint(const std::string& text)
{
    const auto point = AsPoint(text);
    Require(point.has_value());
    return *point;
}

/// One command being carried out.
struct Call
{
    Driver& App;
    /// All that follows the command's name and one blank.
    std::string Raw;
    // Must stay below Raw: members are initialised in the order of their declaration, and this one
    // is made from Raw. Type alone sends Raw, so that blanks at either end are typed too.
    std::string Argument = Strings::Trim(Raw);
    Answer Reply{{"ok", true}};

    void Wait() { App.Wait(ToSeconds(Argument)); }
    void Press() { App.Press(ToPoint(Argument)); }
    void Move() { App.Move(ToPoint(Argument)); }
    void Release() { App.Release(); }
    void Type() { App.Type(Raw); }
    void Say() { Check(App.Audio().SayFile(Argument)); }
    void Shot() { Check(SaveScreenshot(Argument)); }
    void LowMemory() { App.LowMemory(); }
    void Quit() { App.Quit(); }

    void Until()
    {
        // A last word that is a number is the time limit: "BtnHome 5" waits up to 5 s for BtnHome.
        // A single word is a name even when it is a number, and then the driver's default patience
        // holds.
        const std::size_t blank = Argument.rfind(' ');
        if (blank != Argument.npos && Strings::ToReal(Argument.substr(blank)))
            Check(App.Until(Strings::Trim(Argument.substr(0, blank)), ToSeconds(Argument.substr(blank))));
        else
            Check(App.Until(Argument));
    }

    void Tap()
    {
        const auto point = AsPoint(Argument);
        // Two numbers press that pixel, whatever is there. Other text is a name, and its tap can
        // fail with a reason.
        point ? App.Tap(*point) : Check(App.Tap(Argument));
    }

    void Tree()
    {
        // Add no other key to Reply while this reference is in use: ordered_json keeps its members
        // in a vector, which may move them when it grows.
        Answer& objects = Reply["objects"] = Answer::array();
        for (const ObjectView& view : ActiveTree())
        {
            // Corner and size are rounded apart, so the far edge may be a pixel off: a corner at
            // 10.4 with a size of 5.4 gives 10 and 5, ending at 15 instead of 16.
            const glm::ivec2 corner = glm::round(view.Area.Min), size = glm::round(view.Area.Size);
            objects.push_back({{"path", view.Path},
                               {"rect", {corner.x, corner.y, size.x, size.y}},
                               {"text", view.Text},
                               {"picture", view.Picture}});
        }
    }

    void Requests()
    {
        Answer& requests = Reply["requests"] = Answer::array();
        for (const auto& [asked, status] : App.Servers().TakeJournal())
        {
            // As a JSON object it holds one value for each name; a repeated name would keep the
            // last.
            Answer headers = Answer::object();
            for (const auto& [name, value] : asked.Headers)
                headers[name] = value;
            requests.push_back({{"method", asked.Method},
                                {"url", asked.Url},
                                {"headers", headers},
                                {"body", asked.Body},
                                {"status", status}});
        }
    }

    void Mail()
    {
        Answer& letters = Reply["mail"] = Answer::array();
        for (const StandIn::Mail& mail : App.Servers().TakeMail())
            letters.push_back({{"to", mail.To}, {"subject", mail.Subject}, {"text", mail.Text}, {"code", mail.Code}});
    }

    void Net()
    {
        Require(Argument == "on" || Argument == "off");
        App.SetOnline(Argument == "on");
    }

    /// A microphone that is there and allowed, none at all, or one that the user will not allow.
    void Microphone()
    {
        Require(Argument == "on" || Argument == "off" || Argument == "refused");
        VirtualAudioDevices& audio = App.Audio();
        audio.HasMicrophone = Argument != "off";
        audio.Answer = Argument == "refused" ? PermissionAnswer::Denied : PermissionAnswer::Granted;
    }

    void Fail()
    {
        const auto words = Words(Argument);
        Require(words.size() == 2 || words.size() == 3);
        StandIn::Fault fault{.UrlText = words[0]};
        if (words[1] == "hang")
            fault.Effect = StandIn::Fault::Kind::Hang;
        else if (words[1] == "garbage")
            fault.Effect = StandIn::Fault::Kind::Garbage;
        else
            fault.Status = Strings::ToInt(words[1]).value_or(0);
        if (words.size() == 3)
            fault.Times = Strings::ToInt(words[2]).value_or(-1);
        // Numbers that did not parse have become 0 and -1 above, so this one check refuses them.
        // Times left out passes as 0. "hang" and "garbage" come through here with the default
        // Status of a Fault, which therefore has to lie in the range as well.
        Require(fault.Status >= 100 && fault.Status < 600 && fault.Times.value_or(0) >= 0);
        App.Servers().Inject(fault);
    }
};

// One row of the command table. Arguments is the usage text and also a rule: when it is empty,
// Execute refuses anything but blanks after the name.
struct Command
{
    std::string_view Name;
    std::string_view Arguments;
    void (Call::*Run)();
    // False for commands that still work once the app has quit: two of them ask only the servers,
    // and quitting twice does no harm.
    bool NeedsApp = true;
};

constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", &Call::Wait},
    {"until", "NAME [SECONDS]", &Call::Until},
    {"tap", "NAME | X Y", &Call::Tap},
    {"press", "X Y", &Call::Press},
    {"move", "X Y", &Call::Move},
    {"release", "", &Call::Release},
    {"type", "TEXT", &Call::Type},
    {"say", "FILE.wav", &Call::Say},
    {"tree", "", &Call::Tree},
    {"shot", "FILE.png", &Call::Shot},
    {"requests", "", &Call::Requests, false},
    {"mail", "", &Call::Mail, false},
    {"net", "on|off", &Call::Net},
    {"mic", "on|off|refused", &Call::Microphone},
    {"fail", "URL-TEXT STATUS|hang|garbage [TIMES]", &Call::Fail},
    {"lowmem", "", &Call::LowMemory},
    {"quit", "", &Call::Quit, false},
};

Answer Refusal(const std::string& error)
{
    return {{"ok", false}, {"error", error}};
}

Answer Execute(Driver& driver, std::string_view line)
{
    // Without a blank, find gives npos and the whole line is the name. A line that starts with a
    // blank has an empty name and is refused as unknown.
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(COMMANDS, name, &Command::Name);
    if (command == std::end(COMMANDS))
        return Refusal(fmt::format("Unknown command \"{}\"", name));
    // Comes before the arguments are looked at, so after a quit even a malformed "tap" is told
    // that the app is gone.
    if (command->NeedsApp && !driver.IsRunning())
        return Refusal("The app has quit");

    try
    {
        // The minimum keeps substr within the line: for "quit" the name ends at 4, and starting at
        // 5 would throw.
        Call call{driver, std::string(line.substr(std::min(name.size() + 1, line.size())))};
        // Nothing after the name suits only commands without arguments. Those also put up with
        // trailing blanks. For the others blanks count as an argument, so that "type" can type a
        // blank.
        Require(call.Raw.empty() ? command->Arguments.empty() : !command->Arguments.empty() || call.Argument.empty());
        (call.*command->Run)();
        return std::move(call.Reply);
    }
    catch (const BadUsage&)
    {
        return Refusal(Strings::Trim(fmt::format("Usage: {} {}", name, command->Arguments)));
    }
    catch (const std::exception& error)
    {
        return Refusal(error.what());
    }
}

}

// Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw, and here no
// handler of Execute would catch it. The indent of -1 keeps the answer on one line.
std::string RunCommand(Driver& driver, std::string_view line)
{
    // A body may be a recording.
    return Execute(driver, line).dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}
