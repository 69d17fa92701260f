#pragma once

#include <vector>

#include "host/core/ref.h"

namespace Moonpebble::inline ZorqLibrary
{

class IObservable;

/// An observer is also a `Tracked`: one that has died is not told.
class IObserver
{
public:
    virtual ~IObserver() = default;

    virtual void OnChanged(IObservable& model) = 0;
};

class IObservable
{
public:
    virtual ~IObservable() = default;

    virtual void AddObserver(Ref<IObserver> observer) = 0;
    virtual void RemoveObserver(const Ref<IObserver>& observer) = 0;
    virtual void SetChanges() = 0;
};

class ObservableBase : public IObservable
{
public:
    ObservableBase() = default;
    /// Observers stay with the model they were added to, whatever is copied from it or assigned to it.
    ObservableBase(const ObservableBase&) {}
    ObservableBase& operator=(const ObservableBase&) { return *this; }

    /// An observer added twice is told twice.
    void AddObserver(Ref<IObserver> observer) override;
    void RemoveObserver(const Ref<IObserver>& observer) override;
    /// Tells those who observe now, in the order in which they were added.
    void SetChanges() override;

private:
    std::vector<Ref<IObserver>> _observers;
};

}
