/*
 * Formats each message into one line and passes it to the host's log at the matching level.
 */
#include "app/log/qv_debug.h"

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/core/time.h"

namespace Moonpebble::inline AppLayer
{

namespace
{

std::string Line(std::string_view message, std::string_view methodName)
{
    // The message "Ready" from "Boot" after 2.5 seconds gives "2.5: Boot - Ready".
    return fmt::format("{0}: {1} - {2}", static_cast<float>(Time::RealNow()), methodName, message);
}

}

void QvDebug::Log(std::string_view message, std::string_view methodName, bool onlyInDebug, Colors)
{
    const std::string line = Line(message, methodName);
    // The flag decides only about the asterisks: both kinds of line are written, at the same
    // level.
    Log::Info(onlyInDebug ? line : INIT_SYMBOLS + line + INIT_SYMBOLS);
}

void QvDebug::LogInit(std::string_view message, std::string_view methodName)
{
    Log(message, methodName, false);
}

void QvDebug::LogWarning(std::string_view message, std::string_view methodName)
{
    Log::Warning(Line(message, methodName));
}

void QvDebug::LogError(std::string_view message, std::string_view methodName)
{
    Log::Error(Line(message, methodName));
}

}
