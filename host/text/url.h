#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/result.h"

namespace Moonpebble::Url
{

/// Names with their values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte other than letters, digits, "-", ".", "_" and "~".
std::string Escape(std::string_view text);

/// `Escape` for one segment of a path; "." and ".." are encoded too, so that an id cannot climb.
std::string EscapeSegment(std::string_view text);

/// A "%" that starts no escape stays as it is.
std::string Unescape(std::string_view text);

/// "a=1&b=x%20y", for a query or a form body.
std::string Query(const Fields& fields);

/// In lower case, without the colon; empty when there is none.
std::string Scheme(std::string_view url);

/// "scheme://host:port" in lower case: who serves the URL. Empty when it names no host.
std::string Origin(std::string_view url);

std::string FromPath(const std::filesystem::path& path);

/// The path that a `file:` URL names.
std::optional<std::filesystem::path> ToPath(std::string_view url);

/// The ASCII-compatible form (IDNA) of a domain name.
Result<std::string> DomainToAscii(std::string_view domain);

}
