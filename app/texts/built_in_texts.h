#pragma once

#include <string>

namespace Moonpebble::inline AppLayer
{

/// The few texts that must be shown when the content that holds the others could not be read.
enum class BuiltInText
{
    StoriesNotLoaded,
    PageNotOpened,
    TryAgain,
    Ok,
};

/// In the app's language, and in English for a language that the app does not speak.
std::string BuiltIn(BuiltInText text);

}
