#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

/// The host's console. Lines go to standard error unless a sink takes them.
namespace Moonpebble::Log
{

enum class Level
{
    Info,
    Warning,
    Error,
    /// An exception left a hook, a handler or a routine. Tests fail on it.
    Exception,
};

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the destination of all lines and returns the previous one; an empty sink means standard error.
Sink SetSink(Sink sink);

/// Writes every line to `file`, which it replaces, and shows on standard error only the lines from `shown` up. Throws
/// when the file cannot be written.
Sink FileSink(const std::filesystem::path& file, Level shown);

/// May be called from any thread.
void Write(Level level, std::string_view message);

inline void Info(std::string_view message)
{
    Write(Level::Info, message);
}

inline void Warning(std::string_view message)
{
    Write(Level::Warning, message);
}

inline void Error(std::string_view message)
{
    Write(Level::Error, message);
}

/// Logs the exception being handled.
void CurrentException();

/// Runs `call`; an exception that leaves it is logged and ends only that call.
template <class Call>
void Guarded(Call&& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        CurrentException();
    }
}

}
