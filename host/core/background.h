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

/// Takes work from any thread. It serves for as long as the services that are made after this call.
using WorkQueue = std::function<void(std::function<void()> work)>;
WorkQueue BackgroundQueue();

/// `RunInBackground` for work with a result, which `done` receives.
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

template <class T>
struct Computation
{
    std::optional<T> Value;

    bool IsDone() const { return Value.has_value(); }
};

/// The same for a routine, which waits for what this returns and then reads its `Value`.
template <class Work, class Value = std::invoke_result_t<Work&>>
std::shared_ptr<Computation<Value>> ComputeInBackground(Work work)
{
    const auto computation = std::make_shared<Computation<Value>>();
    ComputeInBackground(std::move(work),
                        {Owner::Immortal(), [computation](Value value) { computation->Value = std::move(value); }});
    return computation;
}

}
