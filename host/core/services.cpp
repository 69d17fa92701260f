/*
 * Keeps the one running host's services in slots numbered by type, and passes the frame's events
 * on to those that take part in it. `Store` records each instance twice: its address in a slot for
 * quick lookup, and its ownership in a list whose order decides destruction.
 */
#include "host/core/services.h"

#include <atomic>

#include "host/core/log.h"

namespace Moonpebble
{
namespace
{

Services* current = nullptr;

}

Services::Services()
{
    if (current)
        throw std::logic_error("A host is already running");
    current = this;
}

Services::~Services()
{
    // These are bare pointers into the entries, so they go before the services do.
    _frameServices.clear();
    while (!_entries.empty())
    {
        // Taken out first: its destructor may use, or even create, other services.
        const Entry last = std::move(_entries.back());
        _entries.pop_back();
        // Emptied before `last` is destroyed, so that a lookup from its destructor finds null.
        _slots[last.Slot] = nullptr;
    }
    // Reset last, because destructors of services may still ask for the current host.
    current = nullptr;
}

Services& Services::Current()
{
    if (!current)
        throw std::logic_error("No host is running");
    return *current;
}

bool Services::IsRunning()
{
    return current != nullptr;
}

void Services::Pump()
{
    // By index: a delivery may bring another service into being.
    for (std::size_t i = 0; i < _frameServices.size(); ++i)
        Log::Guarded([&] { _frameServices[i]->Pump(); });
}

void Services::BetweenFrames()
{
    for (std::size_t i = 0; i < _frameServices.size(); ++i)
        Log::Guarded([&] { _frameServices[i]->BetweenFrames(); });
}

void Services::NotifyQuit()
{
    // Newest first; a service added meanwhile is not told.
    for (std::size_t i = _frameServices.size(); i-- > 0;)
        Log::Guarded([&] { _frameServices[i]->OnQuit(); });
}

std::size_t Services::NextSlot()
{
    static std::atomic<std::size_t> count;
    return count++;
}

void Services::Store(std::size_t slot, std::shared_ptr<void> instance)
{
    if (slot >= _slots.size())
        _slots.resize(slot + 1);
    void* const address = instance.get();
    _entries.push_back({slot, std::move(instance)});
    if (_slots[slot])
        throw std::logic_error("A service was provided after its first use");
    _slots[slot] = address;
}

}
