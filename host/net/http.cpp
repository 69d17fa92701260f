/*
 * Builds requests and keeps their headers; nothing is sent here. The special forms of POST prepare
 * a body and its content type, then leave the rest to Post.
 */
#include "host/net/http.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/crypto/crypto.h"
#include "host/text/strings.h"

namespace Moonpebble
{

namespace
{

// The predicate only views `name`, so it must not outlive that string.
auto Named(std::string_view name)
{
    return [name](const auto& field) { return Strings::EqualsIgnoreCase(field.first, name); };
}

}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const
{
    const auto field = std::ranges::find_if(_fields, Named(name));
    return field == _fields.end() ? std::nullopt : std::optional(field->second);
}

// Removes every field of that name, in any case, and appends the new one at the end, so a name
// occurs once. `name` is moved from only after the search is over.
void HttpHeaders::Set(std::string name, std::string value)
{
    std::erase_if(_fields, Named(name));
    _fields.emplace_back(std::move(name), std::move(value));
}

HttpRequest HttpRequest::Get(std::string url)
{
    return {.Url = std::move(url)};
}

HttpRequest HttpRequest::Head(std::string url)
{
    return {.Method = "HEAD", .Url = std::move(url)};
}

// Both ends of a range are inclusive: offset 100 and count 50 ask for bytes=100-149. `count` must
// be at least 1.
HttpRequest HttpRequest::GetRange(std::string url, std::uint64_t offset, std::uint64_t count)
{
    HttpRequest request = Get(std::move(url));
    request.Headers.Set("Range", fmt::format("bytes={}-{}", offset, offset + count - 1));
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType)
{
    HttpRequest request{.Method = "POST", .Url = std::move(url), .Body = std::move(body)};
    request.Headers.Set("Content-Type", std::move(contentType));
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json)
{
    return Post(std::move(url), std::move(json), "application/json");
}

HttpRequest HttpRequest::PostForm(std::string url, const Url::Fields& fields)
{
    return Post(std::move(url), Url::Query(fields), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::PostMultipart(std::string url, const std::vector<FormPart>& parts)
{
    // 32 random hex digits, so that no part's content can be expected to hold the boundary.
    const std::string boundary = Crypto::ToHex(Crypto::RandomBytes(16));
    std::string body;
    for (const FormPart& part : parts)
    {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, Url::Escape(part.Name));
        if (!part.FileName.empty())
            body += fmt::format("; filename=\"{}\"", Url::Escape(part.FileName));
        if (!part.ContentType.empty())
            body += "\r\nContent-Type: " + part.ContentType;
        body.append("\r\n\r\n").append(part.Content).append("\r\n");
    }
    // The two hyphens at the end mark the last boundary; without them the form is incomplete.
    body += fmt::format("--{}--\r\n", boundary);
    return Post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary);
}

}
