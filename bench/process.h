#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Moonpebble::Bench
{

/// A running program. It is asked to end when this object goes.
class Process
{
public:
    /// Its output goes to `stem` + ".out" and its errors to `stem` + ".log".
    Process(std::vector<std::string> command, const std::filesystem::path& stem);
    Process(const Process&) = delete;
    ~Process();

    /// Waits for its end and gives its output. Throws, with the end of its log, when it has failed.
    std::string Finish();
    bool IsRunning() const;

private:
    std::string _output;
    std::string _log;
    pid_t _id = 0;
};

}
