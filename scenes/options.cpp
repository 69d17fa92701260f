/*
 * Registers the shared command-line options with CLI11 and copies the platform choices into the
 * device facts. The callbacks write into the `LaunchOptions` object during parsing, so it must
 * stay in place until parsing is done.
 */
#include "scenes/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/text/strings.h"

namespace Moonpebble
{
namespace
{

constexpr int SHORTEST_SIDE = 180;
constexpr int LONGEST_SIDE = 8192;

// "1280X720" is lowered, split at the x and gives 1280 by 720. A side that is no number becomes 0
// and fails the range check. The count check is needed too: "800" has a single part, which is both
// front and back, and would otherwise pass as 800 by 800.
glm::ivec2 ParseSize(const std::string& text)
{
    const auto sides = Strings::Split(Strings::ToLower(text), 'x');
    const glm::ivec2 size(Strings::ToInt(sides.front()).value_or(0), Strings::ToInt(sides.back()).value_or(0));
    if (sides.size() != 2 || size != glm::clamp(size, SHORTEST_SIDE, LONGEST_SIDE))
        throw CLI::ValidationError(
            "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
    return size;
}

}

void LaunchOptions::AddTo(CLI::App& commandLine)
{
    // Static because the callback below uses it during parsing, after this method has returned.
    static const std::map<std::string, Moonpebble::Platform> PLATFORMS{
        {"android", Platform::Android}, {"ios", Platform::iOS}, {"linux", Platform::Linux}};

    commandLine.add_option("--data", Data, "Where the app keeps its folders")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { Size = ParseSize(text); }, "Size of the screen")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", Size.x, Size.y));
    // The membership check runs before the callback, so `at` finds the name.
    commandLine
        .add_option_function<std::string>(
            "--platform", [this](const std::string& name) { Platform = PLATFORMS.at(name); },
            "Behave as on this platform")
        ->check(CLI::IsMember(PLATFORMS))
        ->default_str("linux");
    commandLine.add_option("--api-level", AndroidApiLevel, "The API level, when behaving as Android")
        ->check(CLI::Range(1, 99))
        ->capture_default_str();
    commandLine.add_option("--scene", Scene, "The scene to open")
        ->check(CLI::IsMember(SceneNames()))
        ->capture_default_str();
}

void LaunchOptions::ApplyTo(DeviceFacts& facts) const
{
    facts.Platform = Platform;
    facts.AndroidApiLevel = AndroidApiLevel;
}

}
