#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "host/core/ref.h"
#include "host/core/type_name.h"

namespace Moonpebble
{

/// A service that takes part in the frame.
class FrameService : public Tracked
{
public:
    /// Once a frame, after input and before everything else: the moment to deliver what has finished.
    virtual void Pump() {}
    /// While the main thread waits for the next frame, each time `FrameGap::Wake` rings: the moment to take up what
    /// may not wait for a frame. Nothing drawn may change here.
    virtual void BetweenFrames() {}
    /// After the components' quit hooks, while the scene still stands.
    virtual void OnQuit() {}
};

/// The singletons and statics of the running host: one instance a type, destroyed last to first with the host.
/// Main thread only; a worker is handed what it needs.
class Services
{
public:
    Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// Throws when no host is running.
    static Services& Current();
    static bool IsRunning();

    template <class T>
    T* Find() const
    {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    template <class T>
    T& Add(std::shared_ptr<T> service)
    {
        T& added = *service;
        if constexpr (std::is_base_of_v<FrameService, T>)
            _frameServices.push_back(&added);
        Store(SlotOf<T>(), std::move(service));
        return added;
    }

    void Pump();
    void BetweenFrames();
    void NotifyQuit();

private:
    struct Entry
    {
        std::size_t Slot;
        std::shared_ptr<void> Instance;
    };

    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    static std::size_t NextSlot();
    void Store(std::size_t slot, std::shared_ptr<void> instance);

    std::vector<void*> _slots;
    std::vector<Entry> _entries;
    std::vector<FrameService*> _frameServices;
};

/// The running host's `T`, made on first use unless it was provided.
template <class T>
T& Service()
{
    Services& services = Services::Current();
    if (T* service = services.Find<T>())
        return *service;
    if constexpr (std::is_default_constructible_v<T>)
        return services.Add(std::make_shared<T>());
    else
        throw std::logic_error("The host was started without a " + TypeName<T>());
}

/// Null when there is none yet, or none any more: what a destructor asks for.
template <class T>
T* FindService()
{
    return Services::IsRunning() ? Services::Current().Find<T>() : nullptr;
}

/// Makes the running host's `T`, which must not exist yet, as an `Implementation` from the arguments.
template <class T, class Implementation = T, class... Args>
Implementation& Provide(Args&&... args)
{
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Services::Current().Add<T>(service);
    return *service;
}

/// Where a component that is a singleton keeps its instance: `SingletonRef<AppManager>() = this`.
template <class T>
Ref<T>& SingletonRef()
{
    return Service<Ref<T>>();
}

}
