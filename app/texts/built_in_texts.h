#pragma once

#include <string>

namespace Moonpebble::inline AppLayer
{

/// The few texts that the content does not hold: those shown when the content that holds the others could not be
/// read, and what the child is told of an episode that cannot be played while the network is up.
enum class BuiltInText
{
    StoriesNotLoaded,
    PageNotOpened,
    TryAgain,
    Ok,
    VideoNotPlayable,
};

/// In the app's language, and in English for a language that the app does not speak.
std::string BuiltIn(BuiltInText text);

}
