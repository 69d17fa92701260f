#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/bytes.h"
#include "host/text/url.h"

namespace Moonpebble
{

/// Names are compared without regard to case.
class HttpHeaders
{
public:
    std::optional<std::string> Find(std::string_view name) const;
    void Set(std::string name, std::string value);

    const Url::Fields& All() const { return _fields; }

private:
    Url::Fields _fields;
};

/// One field of a multipart form; with a file name it is a file.
struct FormPart
{
    std::string Name;
    std::string Content;
    std::string FileName;
    std::string ContentType;
};

struct HttpRequest
{
    static constexpr std::size_t DEFAULT_MAX_REPLY = 512 << 20;

    std::string Method = "GET";
    /// http, https, or `file:` within the data and shipped folders.
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    /// Makes the body in place of `Body`, where the request is sent: on the network's thread, so that writing it costs
    /// the frame that sends it nothing. It is called once. As for all background work, scene and services are taboo.
    std::function<std::string()> MakeBody;
    /// Real seconds for the whole exchange. Without it only a stall ends the wait.
    std::optional<float> Timeout;
    std::size_t MaxReplySize = DEFAULT_MAX_REPLY;
    /// Works on the body of a good reply on a worker, as soon as it is in; the call is done only after that. It saves
    /// the frame that the reply would wait to be handed on. As for all background work, scene and services are taboo.
    std::function<void(std::string& body)> Digest;
    /// The call's `done` is called between frames, as soon as the answer is in, instead of at the next frame. It may
    /// start other calls, but must change nothing that is drawn.
    bool IsTakenBetweenFrames = false;

    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    /// Asks for `count` bytes from `offset` on.
    static HttpRequest GetRange(std::string url, std::uint64_t offset, std::uint64_t count);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const Moonpebble::Url::Fields& fields);
    static HttpRequest PostMultipart(std::string url, const std::vector<FormPart>& parts);
};

struct HttpResponse
{
    /// 0 when no whole reply arrived.
    int Status = 0;
    HttpHeaders Headers;
    std::string Body;
    /// What went wrong, for a network error and an error status alike; empty otherwise.
    std::string Error;
    bool TimedOut = false;
    /// A network error that asking again will not mend: the server could not prove who it is, or the reply was too
    /// large.
    bool IsLasting = false;

    static HttpResponse NetworkError(std::string error) { return {.Error = std::move(error)}; }

    bool IsNetworkError() const { return Status == 0; }
    bool IsHttpError() const { return Status >= 400; }
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    /// The server could not be reached or could not serve for now: asking again later may well succeed.
    bool IsOutage() const { return (IsNetworkError() && !IsLasting) || Status >= 500; }
    ByteView Data() const { return AsBytes(Body); }
};

}
