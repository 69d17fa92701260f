#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/event.h"
#include "host/core/math.h"

namespace Moonpebble::inline ZorqLibrary
{

enum class LogType
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

/// Any other text may serve as a channel too.
namespace LogChannel
{
inline constexpr std::string_view Undefined = "Undefined";
inline constexpr std::string_view Common = "Common";
inline constexpr std::string_view Core = "Core";
}

class ILogFilter
{
public:
    virtual ~ILogFilter() = default;

    virtual bool IsNeedShow(std::string_view channel, LogType level) = 0;
};

class ILogColorSetter
{
public:
    virtual ~ILogColorSetter() = default;

    virtual Color GetColor(std::string_view channel) = 0;
};

/// The library's own log, in rich text and by channel: `Service<DevLogger>()`.
class DevLogger
{
public:
    bool IsEnable = true;
    bool IsNeedLogInConsole = true;
    std::string Header;
    Event<const std::string&, LogType> Logged;

    void Log(std::string_view message, std::string_view channel, LogType level = LogType::Log);
    void Warning(std::string_view message, std::string_view channel) { Log(message, channel, LogType::Warning); }
    void Error(std::string_view message, std::string_view channel) { Log(message, channel, LogType::Error); }
    void Error(const std::exception_ptr& error, std::string_view channel);

    /// Every filter must agree before a message is logged.
    void AddFilter(std::shared_ptr<ILogFilter> filter) { _filters.push_back(std::move(filter)); }
    void ApplyLogColorSetter(std::shared_ptr<ILogColorSetter> setter) { _colorSetter = std::move(setter); }

private:
    std::string Format(std::string_view message, std::string_view channel) const;

    std::vector<std::shared_ptr<ILogFilter>> _filters;
    std::shared_ptr<ILogColorSetter> _colorSetter;
};

}
