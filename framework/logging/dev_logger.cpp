#include "framework/logging/dev_logger.h"

#include <algorithm>
#include <chrono>

#include <fmt/chrono.h>

#include "framework/extensions/common_extensions.h"
#include "host/core/log.h"

namespace Moonpebble::inline ZorqLibrary
{
namespace
{

std::string LocalTimeStamp()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:%H:%M:%S}:{:03}", fmt::localtime(system_clock::to_time_t(now)), millisecond);
}

std::string ToHex(Color color)
{
    const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Log::Level ConsoleLevel(LogType level)
{
    if (level == LogType::Error || level == LogType::Exception)
        return Log::Level::Error;
    return level == LogType::Warning ? Log::Level::Warning : Log::Level::Info;
}

}

void DevLogger::Log(std::string_view message, std::string_view channel, LogType level)
{
    const auto agrees = [&](const auto& filter) { return filter->IsNeedShow(channel, level); };
    if (!IsEnable || !std::ranges::all_of(_filters, agrees))
        return;

    const std::string line = Format(message, channel);
    if (IsNeedLogInConsole)
        Log::Write(ConsoleLevel(level), line);
    SafeRaise(Logged, line, level);
}

void DevLogger::Error(const std::exception_ptr& error, std::string_view channel)
{
    if (error)
        Error(ToLogString(error), channel);
}

std::string DevLogger::Format(std::string_view message, std::string_view channel) const
{
    std::string line = fmt::format("<b>[{0}][{1}]</b> {2}", channel, LocalTimeStamp(), message);
    if (!Header.empty())
        line = fmt::format("{0}:   {1}", Header, line);
    if (_colorSetter)
        line = fmt::format(R"(<color="{0}">{1}</color>)", ToHex(_colorSetter->GetColor(channel)), line);
    return line;
}

}
