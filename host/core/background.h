#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "host/core/callback.h"

namespace Moonpebble
{

/// Runs `work` on a worker and calls `done` on the main thread in a later frame. `work` must not touch the scene or
/// a service. Under the virtual clock it always finishes in the next frame. Quitting waits for work that was given.
void RunInBackground(std::function<void()> work, Callback<> done = {});

/// The same for work with a result: `ComputeInBackground([=] { return Decode(bytes); }, {this, &Cache::OnDecoded})`.
template <class Work, class Value = std::invoke_result_t<Work&>>
void ComputeInBackground(Work work, std::type_identity_t<Callback<Value>> done)
{
    auto value = std::make_shared<std::optional<Value>>();
    RunInBackground([value, work = std::move(work)]() mutable { value->emplace(work()); },
                    {Owner::Immortal(), [value, done = std::move(done)] {
                         if (*value)
                             done(std::move(**value));
                     }});
}

}
