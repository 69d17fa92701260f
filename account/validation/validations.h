#pragma once

#include <string_view>

/// The checks of what is typed on the account pages. Nothing is trimmed.
namespace Moonpebble::inline Pages::Utilities::Validations
{

bool IsEmailValid(std::string_view text);

// These three look only at the length.

/// For a new password. An existing one is for the server to judge.
bool IsPasswordValid(std::string_view text);
bool IsAreaCodeValid(std::string_view text);
bool IsMSISDNValid(std::string_view text);

}
