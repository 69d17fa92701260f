#include "host/core/log.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace Moonpebble::Log
{
namespace
{

std::recursive_mutex mutex;
Sink currentSink;

void Print(std::FILE* file, Level level, std::string_view message)
{
    static constexpr std::array PREFIXES{"", "warning: ", "error: ", "exception: "};
    fmt::print(file, "{}{}\n", PREFIXES[static_cast<std::size_t>(level)], message);
}

}

Sink FileSink(const std::filesystem::path& file, Level shown)
{
    const std::shared_ptr<std::FILE> log(std::fopen(file.c_str(), "w"), [](std::FILE* open) {
        if (open)
            std::fclose(open);
    });
    if (!log)
        throw std::system_error(errno, std::generic_category(), "The log cannot be written to " + file.string());
    // A line at a time, so that the file holds what happened before a crash.
    std::setvbuf(log.get(), nullptr, _IOLBF, BUFSIZ);
    return [log, shown](Level level, std::string_view message) {
        Print(log.get(), level, message);
        if (level >= shown)
            Print(stderr, level, message);
    };
}

Sink SetSink(Sink sink)
{
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view message)
{
    const std::scoped_lock lock(mutex);
    if (currentSink)
        currentSink(level, message);
    else
        Print(stderr, level, message);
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
