/*
 * Makes bound classes on demand and calls Dispose on those that have it at the end. Installers
 * fill the binding table first; then the initialisable classes are made in binding order, and last
 * the scene's components are injected. Resolving and injecting call each other, so one request can
 * build a chain of instances.
 */
#include "host/inject/container.h"

#include <ranges>

#include "host/core/log.h"
#include "host/core/type_name.h"
#include "host/scene/scene.h"

namespace Moonpebble
{

void Container::OnCreated()
{
    for (const Installer& install : _installers)
        install(*this);
    for (const std::type_info& type : _initializables)
        Resolve(type).As<IInitializable>()->Initialize();
    InjectObject(&Service<Scene>().Root());
}

void Container::OnDestroyObject()
{
    // An instance enters the list before its injection, so those first made during that injection
    // are disposed of ahead of it.
    for (const auto& instance : _instances | std::views::reverse)
        if (auto* disposable = dynamic_cast<IDisposable*>(instance.get()))
            Log::Guarded([&] { disposable->Dispose(); });
}

void Container::InjectObject(const Ref<SceneObject>& object)
{
    for (const Ref<Injectable>& component : object->GetComponentsInChildren<Injectable>())
        component->Inject(*this);
}

void Container::Bind(const std::type_info& type, std::shared_ptr<Binding> binding)
{
    if (!_bindings.emplace(type, std::move(binding)).second)
        throw std::logic_error(TypeName(type) + " is bound twice");
}

Ref<Tracked> Container::Resolve(const std::type_info& type)
{
    if (type == typeid(Container))
        return this;
    const auto found = _bindings.find(type);
    if (found == _bindings.end())
        throw std::logic_error("No installer binds " + TypeName(type));

    // A class and its interfaces share one binding, so whichever is asked for first makes the
    // instance for the others.
    Binding& binding = *found->second;
    if (!binding.Instance)
    {
        // Known before it is injected, so that two classes may ask for each other.
        binding.Instance = _instances.emplace_back(binding.Make()).get();
        if (const auto injectable = binding.Instance.As<Injectable>())
            injectable->Inject(*this);
    }
    return binding.Instance;
}

}
