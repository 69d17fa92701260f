#include "host/core/log.h"

#include <array>
#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>

#include <fmt/format.h>

namespace Moonpebble::Log
{
namespace
{

std::recursive_mutex mutex;
Sink currentSink;

}

Sink SetSink(Sink sink)
{
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view message)
{
    static constexpr std::array PREFIXES{"", "warning: ", "error: ", "exception: "};

    const std::scoped_lock lock(mutex);
    if (currentSink)
        currentSink(level, message);
    else
        fmt::print(stderr, "{}{}\n", PREFIXES[static_cast<std::size_t>(level)], message);
}

void CurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Write(Level::Exception, error.what());
    }
    catch (...)
    {
        Write(Level::Exception, "unknown error");
    }
}

}
