/*
 * Sends requests through the real network transport to an HTTPS server that runs inside the test
 * process. SetUp makes a self-signed certificate, starts the server on its own thread and gives
 * HttpClient a transport that knows this certificate. The tests build addresses with At and pass
 * requests to Exchange, which runs frames until the reply is there. The server's handlers mostly
 * send back what reached them, so a reply shows what went over the wire. TearDown takes the
 * transport away before it stops the server.
 */
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "host/net/http_client.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

namespace
{

using namespace std::chrono_literals;
using testing::HasSubstr;

class TlsTest : public HostTest
{
protected:
    void SetUp() override
    {
        // Both files lie in the test's home folder; the redirect test later aims at key.pem
        // itself.
        const std::string certificate = Home.Path() / "certificate.pem", key = Home.Path() / "key.pem";
        // The wildcard stands for a single label: prod.api.localhost and qa.api.localhost fit it,
        // prod.cdn.localhost does not. The tests for names and redirects rest on this.
        const std::string command =
            fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
                        "-addext 'subjectAltName=DNS:*.api.localhost' -out '{}' -keyout '{}' 2>/dev/null",
                        certificate, key);
        // A failed assertion leaves SetUp here with _server still empty, which is why TearDown
        // looks before it stops it.
        ASSERT_EQ(std::system(command.c_str()), 0);

        _server.emplace(certificate.c_str(), key.c_str());
        // The handler answers with the ten digits whatever is asked. The library cuts a requested
        // range out of them and leaves the body out for HEAD, so one route serves all three kinds
        // of request.
        _server->Get("/digits", [](const auto&, auto& reply) {
            reply.set_header("ETag", "\"7\"");
            reply.set_content("0123456789", "text/plain");
        });
        // A header that was not sent reads as an empty string, so an empty body means that no
        // token arrived.
        _server->Get("/token",
                     [](const auto& request, auto& reply) { reply.body = request.get_header_value("Authorization"); });
        _server->Get("/redirect",
                     [](const auto& request, auto& reply) { reply.set_redirect(request.get_param_value("to")); });
        _server->Post("/form", [](const auto& request, auto& reply) { reply.body = request.get_param_value("id"); });
        _server->Post("/echo", [](const auto& request, auto& reply) { reply.body = request.body; });
        _server->Post("/upload", [](const auto& request, auto& reply) {
            const auto file = request.get_file_value("file");
            reply.body = request.get_file_value("word").content + ' ' + file.filename + ' ' + file.content;
        });
        // The system picks a free port, and it is known before the listening thread starts, so At
        // can use it from then on.
        _port = _server->bind_to_any_port("127.0.0.1");
        _listener = std::jthread([this] { _server->listen_after_bind(); });
        // Holds the test back until the server's loop runs; a short test could otherwise reach
        // TearDown before there is a running server to stop.
        while (!_server->is_running())
            std::this_thread::sleep_for(1ms);
        // The certificate serves as its own authority here. A transport made without it refuses
        // the same server, as a later test shows.
        Service<HttpClient>().SetTransport(MakeNetworkTransport(certificate));
    }

    // Stopping the server makes listen_after_bind return, so that the listener thread can end and
    // be joined when the fixture is destroyed.
    void TearDown() override
    {
        Service<HttpClient>().SetTransport(nullptr);
        if (_server)
            _server->stop();
    }

    std::string At(std::string_view path, std::string_view host = "prod.api.localhost") const
    {
        return fmt::format("https://{}:{}{}", host, _port, path);
    }

    // The reply comes from another thread in real time, so the loop sleeps between runs of frames
    // instead of only running them.
    HttpResponse Exchange(HttpRequest request)
    {
        const HttpCallPtr call = Service<HttpClient>().Send(std::move(request));
        for (; !call->IsDone(); RunFrames())
            std::this_thread::sleep_for(5ms);
        return call->Response();
    }

private:
    std::optional<httplib::SSLServer> _server;
    int _port = 0;
    // Declared after the server and so destroyed before it: the thread is joined while the server
    // it uses still exists.
    std::jthread _listener;
};

TEST_F(TlsTest, CarriesEveryKindOfRequest)
{
    EXPECT_EQ(Exchange(HttpRequest::Get(At("/digits"))).Body, "0123456789");

    // The header is set as ETag and looked up as etag, so callers need not match its case.
    const HttpResponse head = Exchange(HttpRequest::Head(At("/digits")));
    EXPECT_EQ(head.Headers.Find("etag"), "\"7\"");
    EXPECT_EQ(head.Body, "");

    // The numbers are an offset and a length, not a first and last position: 2 and 3 give the
    // digits 2, 3 and 4.
    const HttpResponse range = Exchange(HttpRequest::GetRange(At("/digits"), 2, 3));
    EXPECT_EQ(range.Status, 206);
    EXPECT_EQ(range.Body, "234");

    // A plus sign, a space and an ampersand all mean something in an encoded form. Unescaped, the
    // plus would come back as a space and the ampersand would end the field.
    EXPECT_EQ(Exchange(HttpRequest::PostForm(At("/form"), {{"id", "a+b c&d"}})).Body, "a+b c&d");

    // A body made where it is sent goes as it is, on the network's thread and once.
    HttpRequest made = HttpRequest::PostJson(At("/echo"), {});
    const auto mainThread = std::this_thread::get_id();
    // The counter is shared, so copies of this function count together; a second call through any
    // copy would say 2.
    made.MakeBody = [mainThread, calls = std::make_shared<int>()] {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        return fmt::format(R"({{"made":{}}})", ++*calls);
    };
    EXPECT_EQ(Exchange(std::move(made)).Body, R"({"made":1})");

    // The length is given because the text holds a zero byte: without it the string would end
    // after RIFF. The zero and the line break must come through the multipart body unchanged.
    const std::string sound("RIFF\0\r\n", 7);
    EXPECT_EQ(
        Exchange(HttpRequest::PostMultipart(At("/upload"), {{"word", "cat"}, {"file", sound, "file.wav", "audio/wav"}}))
            .Body,
        "cat file.wav " + sound);

    // An answer with a failing status still fills Error, although the exchange itself worked.
    const HttpResponse missing = Exchange(HttpRequest::Get(At("/missing")));
    EXPECT_EQ(missing.Status, 404);
    EXPECT_NE(missing.Error, "");
}

TEST_F(TlsTest, RequestsSentInOneFrameAllGoAndComeBack)
{
    // The network's thread has gone back to waiting when they come.
    Exchange(HttpRequest::Get(At("/digits")));
    std::this_thread::sleep_for(20ms);
    std::vector<HttpCallPtr> calls;
    // Call 3 asks for the single digit at offset 3 and must get "3", so replies handed to the
    // wrong call would show.
    for (int call = 0; call < 5; ++call)
        calls.push_back(Service<HttpClient>().Send(HttpRequest::GetRange(At("/digits"), call, 1)));
    // A request that had no wake-up of its own would wait for the network's next poll, half a second away.
    const auto deadline = std::chrono::steady_clock::now() + 400ms;
    while (!std::ranges::all_of(calls, &HttpCall::IsDone) && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(5ms);
        RunFrames();
    }
    for (int call = 0; call < 5; ++call)
        EXPECT_EQ(calls[call]->Response().Body, std::to_string(call));
}

TEST_F(TlsTest, RefusesAnotherNameAndAnUnknownAuthorityAndLogsWhyWithWhom)
{
    const std::string otherName = At("/digits", "prod.cdn.localhost"), unknownAuthority = At("/digits");
    const auto server = [](const std::string& url) { return url.substr(8, url.find('/', 8) - 8); };
    const std::string forAnother = "The certificate of " + server(otherName) + " is for another name";
    const std::string untrusted = "The certificate of " + server(unknownAuthority) + " is not trusted";

    // The transport still knows the certificate here, so only the name can be the reason.
    const HttpResponse named = Exchange(HttpRequest::Get(otherName));
    EXPECT_THAT(named.Error, HasSubstr(forAnother));
    EXPECT_TRUE(named.IsLasting);
    // Now the name fits but the authority is unknown, which separates the second reason from the
    // first.
    Service<HttpClient>().SetTransport(MakeNetworkTransport());
    const HttpResponse unknown = Exchange(HttpRequest::Get(unknownAuthority));
    EXPECT_THAT(unknown.Error, HasSubstr(untrusted));
    EXPECT_THAT(unknown.Error, HasSubstr("self-signed certificate"));
    EXPECT_TRUE(unknown.IsLasting);

    // Told once for each server and reason, however many files fail for it.
    Exchange(HttpRequest::Get(unknownAuthority));
    const std::vector<std::string> errors = Logged.Lines(Log::Level::Error);
    EXPECT_EQ(std::ranges::count_if(errors, [&](const auto& line) { return line.starts_with(forAnother); }), 1);
    EXPECT_EQ(std::ranges::count_if(errors, [&](const auto& line) { return line.starts_with(untrusted); }), 1);
}

TEST_F(TlsTest, ARedirectTakesTheTokenNowhereElse)
{
    // The target is escaped so that its own colon and slashes reach the server as one parameter.
    const auto redirectedTo = [&](const std::string& url) {
        HttpRequest request = HttpRequest::Get(At("/redirect?to=" + Url::Escape(url)));
        request.Headers.Set("Authorization", "Bearer secret");
        return Exchange(request);
    };
    EXPECT_EQ(redirectedTo(At("/token")).Body, "Bearer secret");

    // The same server under another name that the certificate also covers: the redirect is
    // followed with status 200, and the empty body shows that the token stayed behind.
    const HttpResponse elsewhere = redirectedTo(At("/token", "qa.api.localhost"));
    EXPECT_EQ(elsewhere.Status, 200);
    EXPECT_EQ(elsewhere.Body, "");

    // The target is a file that exists on this machine; the redirect must end as a network error
    // and not as that file's contents.
    EXPECT_TRUE(redirectedTo(Url::FromPath(Home.Path() / "key.pem")).IsNetworkError());
}

TEST_F(TlsTest, GivesUpOnAReplyThatIsTooLarge)
{
    // Ten bytes against a limit of nine, so a single byte over is already refused.
    EXPECT_EQ(Exchange({.Url = At("/digits"), .MaxReplySize = 9}).Error, "The reply is too large");
}

}

}
