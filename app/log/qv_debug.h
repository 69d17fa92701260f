#pragma once

#include <string_view>

namespace Moonpebble::inline AppLayer
{

/// The app's log. A line tells the real time since the start, the method that wrote it and the message.
namespace QvDebug
{

inline constexpr char INIT_SYMBOLS[] = "********************";

/// Not part of the written line.
enum class Colors
{
    no_color,
    aqua,
    blue,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    navy,
    olive,
    orange,
    teal,
    yellow,
    white,
};

/// A line that is not `onlyInDebug` stands between two rows of asterisks.
void Log(std::string_view message, std::string_view methodName = {}, bool onlyInDebug = true,
         Colors color = Colors::no_color);
/// For start-up and device facts.
void LogInit(std::string_view message, std::string_view methodName = {});
void LogWarning(std::string_view message, std::string_view methodName = {});
void LogError(std::string_view message, std::string_view methodName = {});

}

}
