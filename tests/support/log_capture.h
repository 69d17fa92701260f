#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/core/log.h"

namespace Moonpebble
{

/// Takes the host's log for as long as it lives. An exception that the host logged fails the test unless the test
/// takes it, and a failed test prints the log.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(Log::Level level) const;
    bool Contains(std::string_view text) const;
    std::vector<std::string> TakeExceptions();

private:
    struct Line
    {
        Log::Level Level;
        std::string Text;
    };

    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    std::vector<std::string> _exceptions;
    Log::Sink _previous;
};

}
