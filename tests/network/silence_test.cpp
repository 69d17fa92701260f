#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "host/net/http_client.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using namespace std::chrono_literals;

/// Real seconds that any wait of these tests for the other thread lasts at most.
constexpr auto BOUND = 5s;
constexpr int POLL_MILLISECONDS = 20;

/// A server on the loopback interface that takes one connection, reads whatever comes and says only what it is told.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        const bool isListening = bind(_listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                                 listen(_listener, 1) == 0 &&
                                 getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        EXPECT_TRUE(isListening);
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    ~LoopbackServer()
    {
        _thread.request_stop();
        _thread.join();
        close(_listener);
    }

    int Port() const { return _port; }

    void Say(std::string text)
    {
        const std::scoped_lock lock(_mutex);
        _toSay += text;
    }

    /// Whether all that it was told to say has gone out.
    bool HasSaidAll()
    {
        return Await([this] { return _toSay.empty(); });
    }
    /// Whether a request has come: its first bytes, at least.
    bool IsAsked()
    {
        return Await([this] { return _received > 0; });
    }
    /// Whether the other side has closed the connection.
    bool IsLeft()
    {
        return Await([this] { return _isClosed; });
    }

private:
    bool Await(auto condition)
    {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, BOUND, condition);
    }

    void Serve(const std::stop_token& stop)
    {
        int connection = -1;
        while (!stop.stop_requested() && connection < 0)
        {
            pollfd waiting{.fd = _listener, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, POLL_MILLISECONDS) > 0)
                connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        }
        while (!stop.stop_requested() && connection >= 0)
        {
            pollfd waiting{.fd = connection, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, POLL_MILLISECONDS) > 0 && !Read(connection))
                break;
            SayWhatIsDue(connection);
        }
        if (connection >= 0)
            close(connection);
    }

    /// False once the other side has closed.
    bool Read(int connection)
    {
        char buffer[4096];
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        const std::scoped_lock lock(_mutex);
        _received += std::max<ssize_t>(count, 0);
        _isClosed = count <= 0;
        _changed.notify_all();
        return !_isClosed;
    }

    void SayWhatIsDue(int connection)
    {
        const std::scoped_lock lock(_mutex);
        if (_toSay.empty())
            return;
        if (send(connection, _toSay.data(), _toSay.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(_toSay.size()))
            _toSay.clear();
        _changed.notify_all();
    }

    int _listener = -1;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::string _toSay;
    std::size_t _received = 0;
    bool _isClosed = false;
    std::jthread _thread;
};

/// The client's clock is virtual; the network is real.
class NetworkSilence : public HostTest
{
protected:
    NetworkSilence() { Client.SetTransport(MakeNetworkTransport()); }
    ~NetworkSilence() override { Client.SetTransport(nullptr); }

    /// Real time for the answer, with frames that take no virtual time to speak of.
    bool AwaitAnswer(const HttpCallPtr& call)
    {
        const auto deadline = std::chrono::steady_clock::now() + BOUND;
        while (!call->IsDone() && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(5ms);
            RunFrames();
        }
        return call->IsDone();
    }

    HttpClient& Client = Service<HttpClient>();
    LoopbackServer Server;
};

TEST_F(NetworkSilence, ARequestThatReceivesNothingIsGivenUpAtTheStallLimit)
{
    // The secure handshake has begun, and the server never answers it.
    const HttpCallPtr call =
        Client.Send(HttpRequest::Get(fmt::format("https://prod.api.localhost:{}/", Server.Port())));
    ASSERT_TRUE(Server.IsAsked());

    RunFor(HttpClient::STALL_LIMIT - 1);
    EXPECT_FALSE(call->IsDone());
    RunFor(1 + 2 * FRAME);
    ASSERT_TRUE(call->IsDone());
    EXPECT_TRUE(call->Response().TimedOut);
    EXPECT_TRUE(call->Response().IsOutage());
    // The connection goes with the call.
    EXPECT_TRUE(Server.IsLeft());
}

TEST_F(NetworkSilence, AReplyThatKeepsComingIsNeverCut)
{
    constexpr int SECONDS = 2 * static_cast<int>(HttpClient::STALL_LIMIT);
    const HttpCallPtr call = Client.Send(HttpRequest::Get(fmt::format("http://127.0.0.1:{}/video", Server.Port())));
    ASSERT_TRUE(Server.IsAsked());
    Server.Say(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", SECONDS));

    // A byte a second, for twice the stall limit.
    for (int second = 0; second < SECONDS; ++second)
    {
        Server.Say("x");
        ASSERT_TRUE(Server.HasSaidAll());
        std::this_thread::sleep_for(10ms);
        RunFor(1);
        ASSERT_FALSE(call->IsDone() && second + 1 < SECONDS) << call->Response().Error << " after " << second << " s";
    }
    ASSERT_TRUE(AwaitAnswer(call));
    EXPECT_EQ(call->Response().Status, 200);
    EXPECT_EQ(call->Response().Body, std::string(SECONDS, 'x'));
}

}
}
