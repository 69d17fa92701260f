/*
 * Answers the app's requests in process, choosing a server by host name. HandleStreaming first
 * looks for an injected fault and otherwise has State::Answer route the call and turn exceptions
 * into error replies; Handle adds the reading of media files. State holds the accounts under
 * UsersMutex, and the journal, mailbox and faults under RecordsMutex. RecordsMutex may be taken
 * while UsersMutex is held, so taking them the other way round could deadlock.
 */
#include "standin/servers.h"

#include <mutex>

#include <fmt/format.h>

#include "host/text/strings.h"
#include "standin/account/account_server.h"
#include "standin/account/sign_in_provider.h"
#include "standin/collectors.h"
#include "standin/content/content_servers.h"
#include "standin/speech/speech_server.h"

namespace Moonpebble::StandIn
{
namespace
{

/// The owner of the records that are the stand-in's own rather than a user's: no user's id is empty.
constexpr char OWN_RECORDS[] = "";

Response ErrorReply(int status, const std::string& message)
{
    return JsonReply({{"message", message}, {"statusCode", status}}, status);
}

Response Misbehave(const Fault& fault)
{
    switch (fault.Effect)
    {
    // Status 0 is what the journal records for a hanging request. The reply is only marked here;
    // the waiting is left to the caller.
    case Fault::Kind::Hang: return {.Status = 0, .Hangs = true};
    case Fault::Kind::Garbage: return {.Body = "<html>\x01\xff This is not what was asked for"};
    case Fault::Kind::Body: return {.Headers = {{"Content-Type", "application/json"}}, .Body = fault.Body};
    default: return ErrorReply(fault.Status, "An injected fault");
    }
}

}

struct Servers::State
{
    explicit State(Options options) : Settings(std::move(options))
    {
        // Without a receiver, mail collects in the mailbox for TakeMail. The lambda keeps a
        // pointer to this State, which therefore must not move; Servers holds it by unique_ptr.
        if (!Settings.OnMail)
            Settings.OnMail = [this](const Mail& mail) {
                const std::scoped_lock lock(RecordsMutex);
                Mailbox.push_back(mail);
            };
    }

    std::string Authority(std::string_view name) const { return fmt::format("{}.localhost:{}", name, Settings.Port); }
    std::string Origin(std::string_view name) const { return "https://" + Authority(name); }

    std::optional<Response> Route(const Call& call)
    {
        if (call.Host.ends_with(".cdn.localhost"))
            return ServeMedia(Settings.Content / "media", call);
        // The turn is passed as a function, so the count goes up only if ServeConfiguration calls
        // it. NextTurn locks UsersMutex itself, so this branch must stay above the lock below: the
        // mutex is not recursive.
        if (call.Host.ends_with(".cms.localhost"))
            return ServeConfiguration(Settings.Content / "cms", Origin("prod.cdn"), call,
                                      [&] { return NextTurn(call.Path); });
        if (call.Host == "speech.services.localhost")
            return Speech.Serve(call, Settings.Now());
        if (call.Host == "analytics.services.localhost")
            return CollectAnalytics(call);
        if (call.Host == "attribution.services.localhost")
            return CollectAttribution(call);

        const std::scoped_lock lock(UsersMutex);
        if (call.Host == "signin.services.localhost")
            return SignInProvider::Serve(Users, call);
        // The profile comes last: it takes whatever follows the gateway for a user's id.
        if (call.Host.ends_with(".api.localhost"))
            for (const auto serve : {ServeOlderCalls, ServeSignIn, ServeProgress, ServeProfile})
                if (auto response = serve(Users, call))
                    return response;
        return std::nullopt;
    }

    Response Answer(const Request& request)
    {
        try
        {
            // The Call is built inside the try, so a Refusal thrown while the request is taken
            // apart becomes a reply as well.
            std::optional<Response> response = Route(Call(request));
            return response ? *std::move(response) : ErrorReply(404, "Not found");
        }
        catch (const Refusal& refusal)
        {
            return ErrorReply(refusal.Status, refusal.Message);
        }
        catch (const std::exception& error)
        {
            return ErrorReply(500, error.what());
        }
    }

    std::optional<Fault> TakeFault(const Request& request)
    {
        const std::scoped_lock lock(RecordsMutex);
        // Faults are kept newest first, so the first match is the newest. An empty Times differs
        // from 0 and matches without limit. Only runs under RecordsMutex and must not call back
        // into methods that lock it, such as TakeMail.
        const auto fault = std::ranges::find_if(Faults, [&](const Fault& other) {
            return other.Times != 0 && Strings::Contains(request.Url, other.UrlText) &&
                   (!other.Only || other.Only(request));
        });
        if (fault == Faults.end())
            return std::nullopt;
        // With Times at 2, two requests lower it to 1 and then 0, and the third passes over this
        // fault to an older match or the real answer.
        if (fault->Times)
            --*fault->Times;
        return *fault;
    }

    /// How often that configuration has been asked for before. It is kept with the accounts, so that a new start of
    /// the stand-in goes on where the last one stopped, and the next start of the app asks another question.
    int NextTurn(const std::vector<std::string>& path)
    {
        const std::string name = "turn of the configuration " + Strings::Join(path, "/");
        // Held over both the load and the store, so that two requests at once cannot get the same
        // turn.
        const std::scoped_lock lock(UsersMutex);
        const std::optional<Document> kept = Users.Load(OWN_RECORDS, name);
        // A missing or non-integer record counts as 0: the first request gets 0 and stores 1, the
        // second gets 1 and stores 2.
        const int turn = kept && kept->is_number_integer() ? kept->get<int>() : 0;
        Users.Store(OWN_RECORDS, name, turn + 1);
        return turn;
    }

    Options Settings;
    SpeechServer Speech;

    std::mutex UsersMutex;
    // Built from Settings, which must stay declared above it, as members are initialised in that
    // order.
    Accounts Users{Settings};

    std::mutex RecordsMutex;
    std::vector<Exchange> Journal;
    std::vector<Mail> Mailbox;
    /// Newest first.
    std::vector<Fault> Faults;
};

Servers::Servers(Options options) : _state(std::make_unique<State>(std::move(options))) {}

// Defined here because the unique_ptr needs the complete State to delete it.
Servers::~Servers() = default;

Response Servers::Handle(const Request& request)
{
    Response response = HandleStreaming(request);
    // Taking the file out of the reply leaves the content in Body alone.
    if (const auto file = std::exchange(response.File, std::nullopt))
        response.Body = file->Read();
    return response;
}

Response Servers::HandleStreaming(const Request& request)
{
    const std::optional<Fault> fault = _state->TakeFault(request);
    Response response = fault ? Misbehave(*fault) : _state->Answer(request);
    if (request.Method == "HEAD")
        response.Body.clear();
    if (_state->Settings.KeepsJournal)
    {
        // Locked only now that the answer is ready. Routing can take UsersMutex, and the default
        // mail receiver takes this very mutex.
        const std::scoped_lock lock(_state->RecordsMutex);
        _state->Journal.push_back({request, response.Status});
    }
    return response;
}

std::string Servers::Deployment(const std::filesystem::path& caFile) const
{
    Document deployment{{"apiDomain", _state->Authority("api")},
                        {"contentDomain", _state->Authority("cdn")},
                        {"cmsProdRoot", _state->Origin("prod.cms")},
                        {"cmsQaRoot", _state->Origin("qa.cms")},
                        {"cmsDevRoot", _state->Origin("dev.cms")},
                        {"speechOrigin", _state->Origin("speech.services")},
                        {"analyticsCollectUrl", _state->Origin("analytics.services") + "/collect/api"},
                        {"analyticsEngageUrl", _state->Origin("analytics.services") + "/engage"},
                        {"attributionUrl", _state->Origin("attribution.services")},
                        {"signInUrl", _state->Origin("signin.services")}};
    // Made absolute so that it holds whatever folder the reader of the file runs in. Without a
    // file the key is left out.
    if (!caFile.empty())
        deployment["caFile"] = std::filesystem::absolute(caFile).string();
    return deployment.dump(2) + "\n";
}

std::vector<Exchange> Servers::TakeJournal()
{
    const std::scoped_lock lock(_state->RecordsMutex);
    // Returns the entries and leaves an empty list under one lock, so an exchange added meanwhile
    // lands in this call or the next.
    return std::exchange(_state->Journal, {});
}

std::vector<Mail> Servers::TakeMail()
{
    const std::scoped_lock lock(_state->RecordsMutex);
    return std::exchange(_state->Mailbox, {});
}

void Servers::Inject(Fault fault)
{
    const std::scoped_lock lock(_state->RecordsMutex);
    // Faults are replaced by equal UrlText alone, even if their Only differs. One with Times 0
    // stays in the list but matches nothing.
    std::erase_if(_state->Faults, [&](const Fault& other) { return other.UrlText == fault.UrlText; });
    _state->Faults.insert(_state->Faults.begin(), std::move(fault));
}

void Servers::ClearFaults()
{
    const std::scoped_lock lock(_state->RecordsMutex);
    _state->Faults.clear();
}

}
