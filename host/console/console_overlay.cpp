/*
 * Builds a console sheet over the scene, feeds its submitted lines to the commands and shows what
 * they log. The component sits on the root, while only the sheet below it is switched on and off.
 * A line goes from the prompt to the commands, and their answers come back through a temporary log
 * sink to the output label.
 */
#include "host/console/console_overlay.h"

#include "host/console/console_commands.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/text/strings.h"
#include "host/ui/canvas.h"

namespace Moonpebble
{
namespace
{

constexpr int IN_FRONT_OF_ALL = std::numeric_limits<int>::max();
constexpr std::size_t LINES_KEPT = 40;
constexpr float PROMPT_HEIGHT = 90;
constexpr TextStyle LETTERING{.Size = 34, .Align = TextAlign::Left, .RichText = false};

}

Ref<ConsoleOverlay> ConsoleOverlay::Build(Builder root)
{
    const auto console = root.Named("DebugConsole").Add<ConsoleOverlay>();
    root.Add<Canvas>()->SortingOrder = IN_FRONT_OF_ALL;

    const Builder sheet = root.Child("Console").Span({0, 0.2f}, TopRight).Fill(Color::Hex(0x151A2B, 0.92f)).Blocker();
    const Builder view = sheet.Child("View").Stretch({36, 0, 36, PROMPT_HEIGHT + 12}).Clipped();
    const Builder prompt = sheet.Child("Prompt").Edge(Bottom, PROMPT_HEIGHT).Fill(Color::Hex(0x2B3454));
    console->_output =
        view.Child("Output").Stretch().Label("", LETTERING.Aligned(TextAlign::Left, VerticalAlign::Bottom));
    console->_prompt = InputField::Build(prompt, {.Placeholder = "Type a command, or help", .Lettering = LETTERING});
    console->_sheet = sheet.Inactive();
    return console;
}

// Uses `_prompt`, which `Build` assigns after adding the component, so it must run after that.
void ConsoleOverlay::OnCreated()
{
    Object()->KeepAcrossScenes();
    Service<Input>().KeyPressed.Add(this, &ConsoleOverlay::OnKey);
    _prompt->Submitted.Add(this, &ConsoleOverlay::Run);
}

void ConsoleOverlay::OnKey(const KeyInput& key)
{
    if (key.Pressed != Key::Console)
        return;
    _sheet->SetActive(!_sheet->IsActiveSelf());
    _prompt->Focus();
}

void ConsoleOverlay::Run(const std::string& line)
{
    std::vector<std::pair<Log::Level, std::string>> logged;
    // Also collects what other threads log meanwhile. The sink refers to the local list, so the
    // usual one must be back before this method ends; a command that throws does not prevent that,
    // as `Execute` catches and logs it.
    Log::Sink usual = Log::SetSink([&](Log::Level level, std::string_view text) { logged.emplace_back(level, text); });
    Service<ConsoleCommands>().Execute(line);
    Log::SetSink(std::move(usual));

    Print("> " + line);
    for (const auto& [level, text] : logged)
    {
        Log::Write(level, text);
        Print(text);
    }
    _prompt->SetValue("");
    _prompt->Focus();
}

void ConsoleOverlay::Print(std::string_view text)
{
    // Splitting first makes the limit count lines: with 39 kept, a message of three lines drops
    // the two oldest.
    std::ranges::move(Strings::Split(text, '\n'), std::back_inserter(_lines));
    while (_lines.size() > LINES_KEPT)
        _lines.pop_front();
    _output->SetValue(Strings::Join({_lines.begin(), _lines.end()}, "\n"));
}

}
