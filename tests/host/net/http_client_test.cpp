/*
 * Drives HttpClient against the fixture's scripted Network, or a transport of its own. A call is
 * never done when Send returns; its result and callback come with later frames, and the tests rely
 * on that when they abort calls or drop owners in between. Refused requests take the same path and
 * end with an error.
 */
#include "host/device/device.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "host/net/http_client.h"
#include "host/runtime.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

namespace
{

class HttpClientTest : public HostTest
{
protected:
    HttpClient& Client = Service<HttpClient>();

    HttpResponse Exchange(HttpRequest request)
    {
        const HttpCallPtr call = Client.Send(std::move(request));
        EXPECT_FALSE(call->IsDone());
        RunFrames();
        return call->Response();
    }
};

TEST_F(HttpClientTest, ASilentServerEndsAtTheTimeOutOrTheStallLimit)
{
    Network.Hang("slow.test");
    // With the game's clock stopped, the limits can only be reached in real time.
    Time::SetScale(0);
    const HttpCallPtr limited = Client.Send({.Url = "https://slow.test/", .Timeout = 5});
    const HttpCallPtr unlimited = Client.Send(HttpRequest::Get("https://slow.test/"));

    RunFor(4.9);
    EXPECT_FALSE(limited->IsDone());
    RunFor(0.2);
    EXPECT_TRUE(limited->Response().TimedOut);
    // The unlimited call has now waited 14.9 s and ends by 15.1 s, so a silent server is given up
    // after about 15 s even without a Timeout.
    RunFor(9.8);
    EXPECT_FALSE(unlimited->IsDone());
    RunFor(0.2);
    EXPECT_TRUE(unlimited->Response().TimedOut);
}

TEST_F(HttpClientTest, AReadEndsWithItsOwnerButAPostGoesOn)
{
    struct Holding : HttpTransport
    {
        void Start(std::weak_ptr<HttpTransfer> transfer) override { Transfers.push_back(transfer); }
        // Weak pointers keep no transfer alive, so an expired one shows that the client has let go
        // of it.
        std::vector<std::weak_ptr<HttpTransfer>> Transfers;
    };
    auto transport = std::make_unique<Holding>();
    // Stays valid after the move, which hands over the pointer but leaves the Holding object where
    // it is.
    const auto& transfers = transport->Transfers;
    Client.SetTransport(std::move(transport));
    {
        const Tracked page;
        const Callback<const HttpResponse&> late(Owner(&page), [] { ADD_FAILURE() << "The owner is gone"; });
        Client.Send(HttpRequest::Get("https://a.test/"), late);
        Client.Send(HttpRequest::PostJson("https://a.test/", "{}"), late);
    }
    RunFrames();

    EXPECT_TRUE(transfers.at(0).expired());
    ASSERT_FALSE(transfers.at(1).expired());
    // The reply to the post still arrives, but its callback must stay silent since the page is
    // gone.
    transfers[1].lock()->Finish({.Status = 200});
    RunFrames();
}

TEST_F(HttpClientTest, ACallbackMayAbortAReplyOfTheSameFrame)
{
    HttpCallPtr second;
    // The lambda reads second only when the reply comes, by which time the next line has set it.
    Client.Send(HttpRequest::Get("https://a.test/1"), {this, [&] { second->Abort(); }});
    second = Client.Send(HttpRequest::Get("https://a.test/2"), {this, [] { ADD_FAILURE() << "It was aborted"; }});
    RunFrames(2);
    EXPECT_EQ(second->Response().Error, "Request aborted");
}

TEST_F(HttpClientTest, OnlyACallTakenBetweenFramesIsHandedOnWhileTheNextFrameIsAwaited)
{
    std::vector<std::string> got;
    HttpRequest early = HttpRequest::Get("https://a.test/early");
    early.IsTakenBetweenFrames = true;
    Client.Send(HttpRequest::Get("https://a.test/late"), {this, [&] { got.emplace_back("late"); }});
    Client.Send(std::move(early), {this, [&] { got.emplace_back("early"); }});

    // Waits up to 20 ms for the next frame without running one. The early call is handed on
    // although it was sent last.
    Runtime::Current().AwaitFrame(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
    EXPECT_THAT(got, testing::ElementsAre("early"));
    RunFrames();
    EXPECT_THAT(got, testing::ElementsAre("early", "late"));
}

TEST_F(HttpClientTest, ReadsFilesOnlyInsideTheAppsFolders)
{
    const auto data = Service<Folders>().Data(), secret = Home.Path() / "secret";
    for (const auto& file : {data / "a b", Service<Folders>().Shipped() / "c", secret})
        ASSERT_TRUE(Files::WriteText(file, "text"));
    std::filesystem::create_symlink(secret, data / "link");

    // A file missing inside the folders gives 404, whereas a path that leads out gives 0, whether
    // directly, through ".." or through a link. The blank in "a b" has to survive its way through
    // the URL.
    const std::pair<std::filesystem::path, int> cases[] = {
        {data / "a b", 200},     {Service<Folders>().Shipped() / "c", 200},
        {data / "missing", 404}, {secret, 0},
        {data / "../secret", 0}, {data / "link", 0},
    };
    for (const auto& [file, status] : cases)
    {
        const HttpResponse response = Exchange(HttpRequest::Get(Url::FromPath(file)));
        EXPECT_EQ(response.Status, status) << file;
        EXPECT_EQ(response.Body, status == 200 ? "text" : "") << file;
    }
}

TEST_F(HttpClientTest, ReachesNoServerOnlyWhileNoneAnswersItsLatestRequest)
{
    EXPECT_FALSE(Client.ReachesNoServer());
    Network.Fail("a.test");
    Network.Reply("/missing", "", 404);
    Network.Fail("/down");
    Exchange(HttpRequest::Get("https://a.test/x"));
    EXPECT_TRUE(Client.ReachesNoServer());
    // Any reply counts, whatever its status; the files of the app are no server.
    Exchange(HttpRequest::Get("https://b.test:8443/missing?q=1"));
    // This request fails too, yet must not undo the reply that came before it.
    Exchange(HttpRequest::Get(Url::FromPath(Service<Folders>().Data() / "none.json")));
    EXPECT_FALSE(Client.ReachesNoServer());
    Exchange(HttpRequest::Get("https://b.test:8443/down"));
    EXPECT_TRUE(Client.ReachesNoServer());
}

TEST_F(HttpClientTest, SendsNothingUnsafeAndNothingOffline)
{
    HttpRequest forged = HttpRequest::Get("https://a.test/");
    // The line break would turn the rest of the value into a header of its own, so the request is
    // refused before it reaches the network.
    forged.Headers.Set("Authorization", "Bearer x\r\nHost: other");
    EXPECT_NE(Exchange(forged).Error, "");
    EXPECT_NE(Exchange(HttpRequest::Get("ftp://a.test/")).Error, "");
    Service<Device>().SetOffline(true);
    EXPECT_NE(Exchange(HttpRequest::Get("https://a.test/")).Error, "");
    EXPECT_THAT(Network.Requests, testing::IsEmpty());
}

}

}
