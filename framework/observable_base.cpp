#include "framework/observable_base.h"

#include <algorithm>

namespace Moonpebble::inline ZorqLibrary
{

void ObservableBase::AddObserver(Ref<IObserver> observer)
{
    std::erase_if(_observers, [](const Ref<IObserver>& other) { return !other; });
    _observers.push_back(std::move(observer));
}

void ObservableBase::RemoveObserver(const Ref<IObserver>& observer)
{
    if (const auto found = std::ranges::find(_observers, observer); found != _observers.end())
        _observers.erase(found);
}

void ObservableBase::SetChanges()
{
    for (const auto snapshot = _observers; const Ref<IObserver>& observer : snapshot)
        if (observer)
            observer->OnChanged(*this);
}

}
