#pragma once

#include <utility>

#include "host/core/event.h"

namespace Moonpebble::inline ZorqLibrary::inline CommonExtensions
{

/// Calls the handlers, if there are any. No error is caught.
template <class... Args, class... Given>
void SafeRaise(const Event<Args...>& event, Given&&... args)
{
    event.Raise(std::forward<Given>(args)...);
}

template <class... Args, class... Given>
void SafeRaise(const Callback<Args...>& callback, Given&&... args)
{
    callback(std::forward<Given>(args)...);
}

}
