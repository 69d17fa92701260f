#pragma once

#include "standin/http.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Moonpebble::StandIn
{

using TimePoint = std::chrono::system_clock::time_point;

struct Mail
{
    std::string To;
    std::string Subject;
    std::string Text;
    /// The verification code or new password within `Text`, if it carries one.
    std::string Code;
};

/// A line of the journal.
struct Exchange
{
    Request Asked;
    /// 0 for a request that was left hanging.
    int Status = 0;
};

/// Takes the place of the real answer to requests whose URL contains `UrlText`.
struct Fault
{
    enum class Kind
    {
        Status,
        Hang,
        /// Status 200 and a body that is neither JSON nor any medium.
        Garbage,
        /// Status 200 and `Body`.
        Body,
    };

    std::string UrlText;
    Kind Effect = Kind::Status;
    int Status = 500;
    /// For how many requests; all of them when empty.
    std::optional<int> Times;
    /// Narrows the match.
    std::function<bool(const Request&)> Only;
    std::string Body;
};

/// The defaults suit a test: nothing is written to disk and nothing is slow.
struct Options
{
    /// Holds `media/` and `cms/`; see docs/deployment.md.
    std::filesystem::path Content;
    /// The SQLite file. State is kept in memory when it is empty.
    std::filesystem::path Database;
    /// Only goes into the URLs that are handed out.
    int Port = 8443;
    /// Called on whichever thread is being served.
    std::function<TimePoint()> Now = [] { return std::chrono::system_clock::now(); };
    /// Makes ids, codes and tokens repeatable. Without it they come from the system's secure generator.
    std::optional<std::uint64_t> Seed;
    int PasswordIterations = 10;
    bool KeepsJournal = true;
    /// Receives the mail in place of `TakeMail`.
    std::function<void(const Mail&)> OnMail;
};

/// Every server that the app talks to, without the sockets. All of it may be called from any thread.
class Servers
{
public:
    /// Throws when the database cannot be opened.
    explicit Servers(Options options);
    ~Servers();

    Response Handle(const Request& request);
    /// As `Handle`, but leaves a media file unread, in `Response::File`.
    Response HandleStreaming(const Request& request);

    /// The text of a deployment file that points the app at these servers.
    std::string Deployment(const std::filesystem::path& caFile = {}) const;

    /// The requests since the last call.
    std::vector<Exchange> TakeJournal();
    /// The mail since the last call.
    std::vector<Mail> TakeMail();

    /// The newest fault that matches a request applies, and replaces an older one for the same text: `Times` 0 lifts
    /// it.
    void Inject(Fault fault);
    void ClearFaults();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}
