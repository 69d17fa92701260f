#pragma once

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

}

}
