#include "host/core/log.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// Readable by its user alone: the log holds the user's id, which is all that the account server asks of a caller. A
/// file left by an earlier run is narrowed too, but nothing that is not a plain file, a terminal say.
std::FILE* OpenPrivately(const std::filesystem::path& file)
{
    constexpr mode_t PRIVATE = S_IRUSR | S_IWUSR;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PRIVATE);
    if (descriptor < 0)
        return nullptr;
    struct stat status;
    const bool isPrivate =
        fstat(descriptor, &status) == 0 &&
        (!S_ISREG(status.st_mode) || (status.st_mode & 0777) == PRIVATE || fchmod(descriptor, PRIVATE) == 0);
    if (std::FILE* log = isPrivate ? fdopen(descriptor, "w") : nullptr)
        return log;
    const int error = errno;
    close(descriptor);
    errno = error;
    return nullptr;
}

}

Sink FileSink(const std::filesystem::path& file, Level shown)
{
    const std::shared_ptr<std::FILE> log(OpenPrivately(file), [](std::FILE* open) {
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
