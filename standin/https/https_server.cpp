#include "standin/https/https_server.h"

#include <atomic>
#include <charconv>
#include <filesystem>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <fmt/format.h>
#include <httplib.h>

namespace Moonpebble::StandIn
{
namespace
{

constexpr char LOOPBACK[] = "127.0.0.1";
/// An idle connection that is kept holds one.
constexpr int THREADS = 96;
constexpr int BACKLOG = 128;
constexpr std::size_t REQUESTS_PER_CONNECTION = 10000;
/// As a content network keeps them, so that a client seldom has to make a new one.
constexpr int KEEP_ALIVE_SECONDS = 75;
constexpr std::size_t MAX_BODY = 16 << 20;
constexpr std::size_t CHUNK = 256 << 10;
constexpr char HIDDEN_TYPE[] = "Hidden-Content-Type";

/// The library would cut replies to the range and take forms apart by itself. The handlers do both, so that they
/// answer the same in process, and it must not find out about either.
httplib::Server::HandlerResponse KeepRaw(const httplib::Request& incoming, httplib::Response&)
{
    auto& request = const_cast<httplib::Request&>(incoming);
    request.ranges.clear();
    if (auto type = request.headers.extract("Content-Type"))
    {
        type.key() = HIDDEN_TYPE;
        request.headers.insert(std::move(type));
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

/// Counts the connections that it is given.
class ConnectionPool : public httplib::ThreadPool
{
public:
    ConnectionPool(std::atomic<std::size_t>& accepted) : ThreadPool(THREADS), _accepted(accepted) {}

    void enqueue(std::function<void()> connection) override
    {
        ++_accepted;
        ThreadPool::enqueue(std::move(connection));
    }

private:
    std::atomic<std::size_t>& _accepted;
};

/// The library waits out the keep-alive time of every idle connection before it stops. Ending them from this side
/// ends that wait: each is a socket of this process whose own end is the listening port.
void EndConnections(int port, socket_t listening)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
    {
        int socket = -1;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), socket).ec != std::errc() || socket == listening)
            continue;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
            ntohs(address.sin_port) == port)
            ::shutdown(socket, SHUT_RDWR);
    }
}

Request Translate(const httplib::Request& incoming)
{
    Request request{
        incoming.method, "https://" + incoming.get_header_value("Host") + incoming.target, {}, incoming.body};
    for (const auto& [name, value] : incoming.headers)
        request.Headers.emplace_back(name == HIDDEN_TYPE ? "Content-Type" : name, value);
    return request;
}

void Translate(Response response, httplib::Response& outgoing)
{
    outgoing.status = response.Status;
    outgoing.body = std::move(response.Body);
    if (response.File && response.File->Length > 0)
    {
        const auto provide = [file = *response.File](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            const std::string bytes = FileSlice{file.Path, file.Offset + offset, std::min(length, CHUNK)}.Read();
            return !bytes.empty() && sink.write(bytes.data(), bytes.size());
        };
        outgoing.set_content_provider(response.File->Length, FindHeader(response.Headers, "Content-Type"), provide);
    }
    for (const auto& [name, value] : response.Headers)
        if (!outgoing.has_header(name))
            outgoing.set_header(name, value);
}

}

class HttpsServer::Listener : httplib::SSLServer
{
public:
    Listener(StandIn::Options options, const Certificates& certificates)
        : SSLServer(certificates.Server.c_str(), certificates.ServerKey.c_str())
    {
        if (!is_valid())
            throw std::runtime_error("The certificate cannot be used: " + certificates.Server.string());
        Configure();
        options.Port = _port = Bind(options.Port);
        Handlers.emplace(std::move(options));

        _thread = std::jthread([this] { listen_after_bind(); });
        // A stop that came sooner would be lost.
        while (!is_running())
            std::this_thread::yield();
    }

    ~Listener() override
    {
        _isStopping = true;
        _isStopping.notify_all();
        const socket_t listening = svr_sock_;
        stop();
        EndConnections(_port, listening);
    }

    std::optional<Servers> Handlers;
    std::atomic<std::size_t> Accepted = 0;

private:
    void Configure()
    {
        new_task_queue = [this] { return new ConnectionPool(Accepted); };
        set_tcp_nodelay(true);
        set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
        set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
        set_payload_max_length(MAX_BODY);
        // The default would let a second stand-in share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler(KeepRaw);

        const Handler answer = [this](const httplib::Request& incoming, httplib::Response& outgoing) {
            Response response = Handlers->HandleStreaming(Translate(incoming));
            if (response.Hangs)
            {
                _isStopping.wait(false);
                response.Status = 503;
            }
            Translate(std::move(response), outgoing);
        };
        Get(".*", answer);
        Post(".*", answer);
    }

    int Bind(int port)
    {
        const int bound = port == 0 ? bind_to_any_port(LOOPBACK) : bind_to_port(LOOPBACK, port) ? port : -1;
        // The library's own backlog is 5, which stalls a burst of downloads.
        if (bound < 0 || ::listen(svr_sock_, BACKLOG) != 0)
            throw std::runtime_error(fmt::format("Port {} is not free", port));
        return bound;
    }

    std::atomic<bool> _isStopping = false;
    int _port = 0;
    std::jthread _thread;
};

HttpsServer::HttpsServer(Options options, const Certificates& certificates)
    : _listener(std::make_unique<Listener>(std::move(options), certificates))
{}

HttpsServer::~HttpsServer() = default;

Servers& HttpsServer::Handlers()
{
    return *_listener->Handlers;
}

std::size_t HttpsServer::ConnectionsAccepted() const
{
    return _listener->Accepted;
}

}
