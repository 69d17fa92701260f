#pragma once

#include <memory>

#include "framework/observable_base.h"
#include "framework/views/view_base.h"

namespace Moonpebble::inline ZorqLibrary
{

/// A view that redraws itself whenever its model changes.
template <class T>
class ObserverViewBase : public ViewBase, public IObserver
{
public:
    /// Null until a model is applied.
    const std::shared_ptr<T>& Model() const { return _model; }

    void OnChanged(IObservable&) override { OnModelChanged(); }

    /// Observes this model instead of the last, and draws it. Null only unbinds.
    virtual void ApplyModel(std::shared_ptr<T> model)
    {
        StopObserving();
        _model = std::move(model);
        if (!_model)
            return;
        _model->AddObserver(this);
        OnModelChanged();
    }

    void OnDestroyObject() override { StopObserving(); }

protected:
    virtual void OnModelChanged() = 0;

    void StopObserving()
    {
        if (_model)
            _model->RemoveObserver(this);
    }

private:
    std::shared_ptr<T> _model;
};

}
