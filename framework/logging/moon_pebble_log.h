#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline ZorqLibrary::MoonPebbleLog
{

BOOST_DEFINE_ENUM_CLASS(ETypeMessage, None, Analytics)

/// Tagged lines for the host's console.
namespace Log
{

inline std::string GetString(std::string_view message, ETypeMessage tag = ETypeMessage::None)
{
    return fmt::format("[{0}]: {1}", EnumName(tag), message);
}

inline void MessageLog(ETypeMessage tag, std::string_view message)
{
    Moonpebble::Log::Info(GetString(message, tag));
}

inline void MessageLog(std::string_view message)
{
    MessageLog(ETypeMessage::None, message);
}

inline void MessageWarning(std::string_view message)
{
    Moonpebble::Log::Warning(GetString(message));
}

inline void MessageError(std::string_view message)
{
    Moonpebble::Log::Error(GetString(message));
}

}

}
