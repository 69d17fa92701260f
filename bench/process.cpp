/*
 * Starts a program with its output and errors in files, and later collects or ends it. `_id` is
 * non-zero while the child is still to be collected; `Finish` clears it, so the destructor cannot
 * signal an id that the system has given to another process.
 */
#include "bench/process.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/files/files.h"

namespace Moonpebble::Bench
{

Process::Process(std::vector<std::string> command, const std::filesystem::path& stem)
    : _output(stem.string() + ".out"), _log(stem.string() + ".log")
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // `posix_spawn` reads the arguments up to a null pointer.
    arguments.push_back(nullptr);

    constexpr int ANEW = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, _output.c_str(), ANEW, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, _log.c_str(), ANEW, S_IRUSR | S_IWUSR);
    const int error = posix_spawn(&_id, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot start " + command.front());
}

Process::~Process()
{
    if (_id != 0 && kill(_id, SIGTERM) == 0)
        waitpid(_id, nullptr, 0);
}

std::string Process::Finish()
{
    constexpr std::size_t LOG_SHOWN = 2000;
    int status = 0;
    // Cleared before the result is known, so a throw below leaves nothing for the destructor.
    if (waitpid(std::exchange(_id, 0), &status, 0) > 0 && status == 0)
        return *Files::ReadText(_output);
    const std::string log = Files::ReadText(_log).ValueOr("");
    // A log of 5000 characters is cut from 3000 on, a shorter one from 0.
    throw std::runtime_error("A process failed. Its log ends:\n" +
                             log.substr(log.size() - std::min(log.size(), LOG_SHOWN)));
}

bool Process::IsRunning() const
{
    siginfo_t ending{};
    // `WNOWAIT` leaves an ended child to be collected by `Finish`. The id stays 0 while it runs.
    return waitid(P_PID, _id, &ending, WEXITED | WNOHANG | WNOWAIT) == 0 && ending.si_pid == 0;
}

}
