#include <thread>

#include <fmt/format.h>

#include "host/config/build_keys.h"
#include "host/net/http_transport.h"
#include "standin/https/https_server.h"
#include "tests/standin/standin_test.h"

namespace Moonpebble::StandIn
{
namespace
{

const std::string CDN = "https://prod.cdn.localhost:8443/1/";

using ContentServers = StandInTest;
using Collectors = StandInTest;
using Faults = StandInTest;
using Speech = StandInTest;
using Https = StandInTest;

TEST_F(ContentServers, FallBackToTheSharedFileAndNeverLeaveTheirRoot)
{
    Put("media/1/shared/page/a.json", "shared");
    Put("media/1/pt/page/a.json", "own");
    Put("cms/UNKNOWN/popups.json", "{{cdn}}/owl.png");
    Put("cms/PT/popups.json", "português");
    // Lies beside the media and cms folders, so a reply containing it would mean that a path had
    // left its root.
    Put("secret.json", "secret");
    std::filesystem::create_symlink(Folder.Path() / "secret.json", Folder.Path() / "media/1/link.json");

    const std::string cms = "https://prod.cms.localhost:8443/";
    EXPECT_EQ(Get(CDN + "pt/page/a.json").Body, "own");
    // There is no he copy, so the shared one answers, while pt has its own and keeps it.
    EXPECT_EQ(Get(CDN + "he/page/a.json").Body, "shared");
    EXPECT_EQ(Get("https://prod.cdn.localhost:8443/pt/page/a.json").Body, "own") << "no version";
    EXPECT_EQ(Get(cms + "popups?language=PT&country=BR").Body, "português");
    // HE has no folder of its own and falls back to UNKNOWN. The {{cdn}} mark in the file is
    // replaced with the address of the content host.
    EXPECT_EQ(Get(cms + "popups?language=HE").Body, "https://prod.cdn.localhost:8443/owl.png");
    // These try to leave the root by plain dots, encoded dots, a symbolic link and a language of
    // "..", which would turn cms/../secret.json into the secret. A folder and a name with a zero
    // byte must also give 404.
    for (const std::string& url : {CDN + "../../secret.json", CDN + "%2E%2E%2F%2E%2E%2Fsecret.json", CDN + "link.json",
                                   CDN + "pt/page", CDN + "a%00b", cms + "secret?language=.."})
        EXPECT_EQ(Get(url).Status, 404) << url;
}

TEST_F(ContentServers, ClampRangesAndTagEachVersion)
{
    Put("media/1/v.mp4", "0123456789");
    // The file has ten bytes, so valid positions run from 0 to 9. An end beyond that is clamped,
    // 8-99 becoming 8-9, and -2 means the last two bytes. A start at 10 cannot be met and gives
    // 416 with the size alone. A range that does not parse is ignored and the whole file is sent.
    for (const auto& [range, status, body, served] : {
             std::tuple{"bytes=2-4", 206, "234", "bytes 2-4/10"},
             {"bytes=8-99", 206, "89", "bytes 8-9/10"},
             {"bytes=7-", 206, "789", "bytes 7-9/10"},
             {"bytes=-2", 206, "89", "bytes 8-9/10"},
             {"bytes=10-", 416, "", "bytes */10"},
             {"bytes=x-3", 200, "0123456789", ""},
         })
    {
        const Response response = Get(CDN + "v.mp4", {{"range", range}});
        EXPECT_EQ(response.Status, status) << range;
        EXPECT_EQ(response.Body, body) << range;
        EXPECT_EQ(FindHeader(response.Headers, "Content-Range"), served);
    }

    // HEAD must carry the same tag as GET, without the body. The tag has to change with the
    // content, or a client would keep using its old copy.
    const Response head = Served->Handle({"HEAD", CDN + "v.mp4"});
    EXPECT_EQ(head.Body, "");
    EXPECT_EQ(FindHeader(head.Headers, "ETag"), FindHeader(Get(CDN + "v.mp4").Headers, "ETag"));
    Put("media/1/v.mp4", "another");
    EXPECT_NE(FindHeader(head.Headers, "ETag"), FindHeader(Get(CDN + "v.mp4").Headers, "ETag"));
}

TEST_F(ContentServers, TakeTurnsThroughTheVersionsOfAConfigurationFromOneStartToTheNext)
{
    // The name without a number counts as the first version, followed by .2 and .3.
    Put("cms/UNKNOWN/popups.json", "1");
    Put("cms/UNKNOWN/popups.2.json", "2");
    Put("cms/UNKNOWN/popups.3.json", "3");
    Put("cms/UNKNOWN/ftue.json", "f");
    const std::string cms = "https://prod.cms.localhost:8443/";

    std::vector<std::string> starts;
    // The position is kept in the database between starts. The first start asks twice and gets
    // versions 1 and 2, the second gets 3, and the third wraps round to 1. The ftue file has a
    // single version and stays the same throughout.
    for (const int requests : {2, 1, 1})
    {
        Start(Folder.Path() / "state.sqlite");
        std::string served;
        for (int request = 0; request < requests; ++request)
            served += Get(cms + "popups?language=EN").Body + Get(cms + "ftue?language=EN").Body;
        starts.push_back(served);
    }
    EXPECT_THAT(starts, testing::ElementsAre("1f2f", "3f", "1f"));
}

TEST_F(Collectors, CheckKeyAndForm)
{
    const std::string analytics = "https://analytics.services.localhost/collect/api/";
    // Here parameters may be JSON numbers and booleans; the attribution collector below takes the
    // text "True" but refuses a bare true.
    const std::string event = R"({"eventName":"e","userID":"","sessionID":"s","eventParams":{"a":3,"b":true}})";
    EXPECT_EQ(Post(analytics + BuildKeys::ANALYTICS_LIVE_KEY, event).Status, 204);
    EXPECT_EQ(Post(analytics + "0", event).Status, 403);

    const auto attribute = [&](const char* key, const std::string& value) {
        return Post("https://attribution.services.localhost/events",
                    R"({"appId":"","attributionId":"","customerUserId":"","eventName":"e","eventValues":{"a":)" +
                        value + "}}",
                    {{"X-Dev-Key", key}})
            .Status;
    };
    EXPECT_EQ(attribute(BuildKeys::ATTRIBUTION_KEY, "\"True\""), 204);
    EXPECT_EQ(attribute(BuildKeys::ATTRIBUTION_KEY, "true"), 400);
    EXPECT_EQ(attribute("wrong", "\"True\""), 403);
}

TEST_F(Faults, TheNewestAppliesUntilItIsUsedUpAndTheJournalTellsIt)
{
    Put("media/1/a.png", "a");
    // Both faults match the address, and the one injected last goes first. The four requests
    // therefore give one hang, recorded as status 0, then 503 twice, then the file itself.
    Served->Inject({.UrlText = ".png", .Status = 503, .Times = 2});
    Served->Inject({.UrlText = "a.png", .Effect = Fault::Kind::Hang, .Times = 1});
    for (int i = 0; i < 4; ++i)
        Get(CDN + "a.png");

    std::vector<int> statuses;
    for (const Exchange& exchange : Served->TakeJournal())
        statuses.push_back(exchange.Status);
    EXPECT_THAT(statuses, testing::ElementsAre(0, 503, 503, 200));
    // Taking the journal empties it, so a second take finds nothing.
    EXPECT_TRUE(Served->TakeJournal().empty());
}

// Runs the command inside the folder, so it can use bare file names, and relies on it to leave its
// result in out.wav.
std::string Wav(const Files::Path& folder, const std::string& command)
{
    EXPECT_EQ(std::system(fmt::format("cd '{}' && {}", folder.string(), command).c_str()), 0);
    return *Files::ReadText(folder / "out.wav");
}

HttpRequest Verification(const std::string& origin, const std::string& word, const std::string& wav,
                         const std::string& key = BuildKeys::SPEECH_KEY)
{
    auto request = HttpRequest::PostMultipart(origin + "/v1/speech/verification",
                                              {{"category", word},
                                               {"user_token", BuildKeys::SPEECH_USER_TOKEN},
                                               {"file", wav, "file.wav", "application/octet-stream"}});
    request.Headers.Set("X-App-Key", key);
    return request;
}

TEST_F(Speech, TheRightWordPassesAndAnotherOrNoneFails)
{
    constexpr double PASS = 21;
    // The optional third argument replaces the speech key, which lets one helper cover the refused
    // key as well.
    const auto send = [&](const auto&... arguments) {
        const HttpRequest request = Verification("https://speech.services.localhost", arguments...);
        return Served->Handle({"POST", request.Url, request.Headers.All(), request.Body});
    };
    const auto score = [&](const std::string& word, const std::string& wav) -> double {
        return Parsed(send(word, wav))["results"][0]["hypothesis_score"];
    };
    // Speaks the text with flite, then has sox resample it, shift its pitch and add half a second
    // of silence before and one second after. A shift of 400 cents is four semitones, about 1.26
    // times the frequency. With -R, sox repeats its random numbers, so its part gives the same
    // result at each run.
    const auto say = [&](const char* text, int cents) {
        return Wav(Folder.Path(), fmt::format("flite -voice slt -t '{}' -o said.wav && "
                                              "sox -R -V1 said.wav -r 44100 out.wav pitch {} pad 0.5 1",
                                              text, cents));
    };
    const auto synthesise = [&](const char* effects) {
        return Wav(Folder.Path(), fmt::format("sox -R -V1 -n -r 16000 -b 16 -c 1 out.wav {}", effects));
    };

    const std::string giraffe = say("giraffe", 0);
    EXPECT_GE(score("Giraffe", giraffe), PASS);
    EXPECT_GE(score("ice cream", say("ice cream", 0)), PASS);
    EXPECT_GE(score("banana", say("banana", 400)), PASS) << "a child's pitch";
    EXPECT_LT(score("monkey", giraffe), PASS);
    // Silence and noise hold no word at all and must score exactly 0, whereas a wrong word merely
    // has to stay below the pass mark.
    EXPECT_EQ(score("cat", synthesise("trim 0 2")), 0);
    EXPECT_EQ(score("fish", synthesise("synth 0.6 whitenoise vol 0.3 pad 0.5 0.5")), 0);

    EXPECT_EQ(send("giraffe", giraffe, "wrong key").Status, 403);
    EXPECT_EQ(send("giraffe", giraffe.substr(0, 1000)).Status, 400);
    EXPECT_EQ(send("zzxq> | <", giraffe).Status, 400);
}

// The transfer finishes in the background, so the reply is polled for: 6000 waits of 5 ms, at
// least 30 seconds in all. After that a network error is returned, so a lost reply fails the test
// instead of blocking it.
HttpResponse Fetch(HttpTransport& network, HttpRequest request)
{
    const auto transfer = std::make_shared<HttpTransfer>(std::move(request), nullptr);
    network.Start(transfer);
    for (int waited = 0; waited < 6000; ++waited)
    {
        if (std::optional<HttpResponse> response = transfer->TakeResponse())
            return *response;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return HttpResponse::NetworkError("No reply");
}

TEST_F(Https, AnswersAsInProcessToThoseWhoTrustItsAuthority)
{
    const std::string video = std::string(600'000, 'v') + "end";
    Put("media/1/v.mp4", video);
    const Certificates certificates = Certificates::In(Folder.Path() / "state");
    const std::string authority = *Files::ReadText(certificates.Authority);
    // Asking again for the same folder must return the same authority; otherwise a client that
    // trusts the first one would refuse the server after a restart.
    EXPECT_EQ(*Files::ReadText(Certificates::In(Folder.Path() / "state").Authority), authority);

    // Port 0 lets the system choose a free port, so the addresses have to come from the deployment
    // description.
    HttpsServer server({.Content = Folder.Path(), .Port = 0}, certificates);
    Document deployment = Document::parse(server.Handlers().Deployment());
    const std::string domain = deployment["contentDomain"];
    const std::string url = "https://prod." + domain + "/1/v.mp4";
    const auto network = MakeNetworkTransport(certificates.Authority);

    // Compared inside EXPECT_TRUE so that a failure does not print 600,003 bytes.
    EXPECT_TRUE(Fetch(*network, HttpRequest::Get(url)).Body == video);
    EXPECT_EQ(Fetch(*network, HttpRequest::Head(url)).Headers.Find("Content-Length"), "600003");
    // Position 599,999 holds the last v. With the three letters of the ending, just 4 of the 100
    // bytes asked for exist, hence "vend".
    const HttpResponse tail = Fetch(*network, HttpRequest::GetRange(url, 599'999, 100));
    EXPECT_EQ(tail.Status, 206);
    EXPECT_EQ(tail.Body, "vend");
    EXPECT_THAT(Fetch(*network, Verification(deployment["speechOrigin"], "cat", "junk")).Body,
                testing::HasSubstr("no WAV file"));

    // Without the authority the transport does not trust the certificate, and the fetch ends as a
    // network error.
    EXPECT_TRUE(Fetch(*MakeNetworkTransport(), HttpRequest::Get(url)).IsNetworkError());
    // The first server still holds the port that follows the colon in its domain, so a second one
    // on that port must throw from its constructor.
    EXPECT_THROW(HttpsServer({.Port = std::stoi(domain.substr(domain.find(':') + 1))}, certificates),
                 std::runtime_error);
}

TEST_F(Https, KeepsAnIdleConnectionForAVisitAfterAPauseAndStillStopsAtOnce)
{
    Put("media/1/a.png", "picture");
    const Certificates certificates = Certificates::In(Folder.Path() / "state");
    // Held in an optional so that the test can destroy it at a chosen moment and time the
    // shutdown.
    auto server = std::make_optional<HttpsServer>(StandIn::Options{.Content = Folder.Path(), .Port = 0}, certificates);
    const std::string domain = Document::parse(server->Handlers().Deployment())["contentDomain"];
    const std::string url = "https://prod." + domain + "/1/a.png";
    const auto network = MakeNetworkTransport(certificates.Authority);

    EXPECT_EQ(Fetch(*network, HttpRequest::Get(url)).Body, "picture");
    EXPECT_EQ(server->ConnectionsAccepted(), 1U);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // A HEAD reply must leave no body bytes on the shared connection, or the GET after it would
    // read them as its own reply. The count staying at 1 shows that the pause and both requests
    // used the first connection.
    EXPECT_EQ(Fetch(*network, HttpRequest::Head(url)).Status, 200);
    EXPECT_EQ(Fetch(*network, HttpRequest::Get(url)).Body, "picture");
    EXPECT_EQ(server->ConnectionsAccepted(), 1U);

    // The connection is still open and idle.
    const auto stopping = std::chrono::steady_clock::now();
    server.reset();
    // Stopping must end the idle connection itself instead of waiting for the client to close it.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(5));
}

}
}
