#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "host/scene/scene_object.h"

namespace Moonpebble
{

class Container;

/// A component, or a bound class, that has injection methods:
///
///     void Inject(Container& container) override { container.Call(this, &Lantern::Construct); }
///     void Construct(Ref<Wick> wick, Ref<IFuel> fuel);
class Injectable
{
public:
    virtual ~Injectable() = default;
    virtual void Inject(Container& container) = 0;
};

/// A bound class that is made, and initialised, as soon as the installers have run.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A bound class that is told when the container ends.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using Installer = std::function<void(Container&)>;

/// The scene's injection container. On creation it runs its installers and injects all that is in the scene, so it
/// comes first in the scene's template. Objects made later are injected by whoever makes them.
class Container final : public Component
{
public:
    explicit Container(std::vector<Installer> installers = {}) : _installers(std::move(installers)) {}

    /// One `T`, made on first request, that answers for its class and for each of the interfaces.
    template <std::derived_from<Tracked> T, class... Interfaces>
    void BindSingle()
    {
        const auto binding = std::make_shared<Binding>([] { return std::make_unique<T>(); });
        Bind(typeid(T), binding);
        (Bind(typeid(Interfaces), binding), ...);
        if constexpr (std::derived_from<T, IInitializable>)
            _initializables.push_back(typeid(T));
    }

    /// Throws when nothing is bound to `T`. The container answers for itself.
    template <class T>
    Ref<T> Resolve()
    {
        return Resolve(typeid(T)).template As<T>();
    }

    /// Calls an injection method with what it asks for.
    template <class Target, class Class, class... Parameters>
    void Call(Target* target, void (Class::*method)(Ref<Parameters>...))
    {
        (target->*method)(Resolve<Parameters>()...);
    }

    /// Injects the components of the object and of all below it.
    void InjectObject(const Ref<SceneObject>& object);

    void OnCreated() override;
    void OnDestroyObject() override;

private:
    struct Binding
    {
        explicit Binding(std::function<std::unique_ptr<Tracked>()> make) : Make(std::move(make)) {}

        std::function<std::unique_ptr<Tracked>()> Make;
        Ref<Tracked> Instance;
    };

    void Bind(const std::type_info& type, std::shared_ptr<Binding> binding);
    Ref<Tracked> Resolve(const std::type_info& type);

    std::vector<Installer> _installers;
    std::map<std::type_index, std::shared_ptr<Binding>> _bindings;
    std::vector<std::reference_wrapper<const std::type_info>> _initializables;
    std::vector<std::unique_ptr<Tracked>> _instances;
};

}
