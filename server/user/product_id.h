#pragma once

#include <optional>
#include <string>

#include "server/model.h"

namespace Moonpebble::inline Backend
{

/// Which product the servers are asked about. The app manager offers these as its own.
namespace ProductId
{

inline constexpr char SHORT[] = "tirvexmoonpebble";

/// "tirvexmoonpebble-pt".
std::string For(Model::Language language);

/// The id that was set; until then the one of the app's language when it was first asked for.
std::string Full();
/// The id of another product is replaced by the one of the app's language.
void SetFull(std::string id);

/// "PT" of "tirvexmoonpebble-pt"; none for an id of fewer than two parts.
std::optional<std::string> LanguagePart(std::string_view id);
/// Makes a server's id the app's, with its language. False, and nothing changes, when it names no language.
bool Adopt(const std::string& id);

}

}
