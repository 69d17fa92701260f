#pragma once

#include <string>

#include "server/model.h"

namespace Moonpebble::inline Pages
{

/// What the child is told of an episode that cannot be played while the network is up: its server is away or the
/// download broke off. The content has no such text, so the app brings its own.
struct UnplayableVideoTexts
{
    std::string Message;
    std::string ButtonOk;

    /// In that language, English for any other.
    static UnplayableVideoTexts For(Model::Language language);
};

}
