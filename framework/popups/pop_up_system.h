#pragma once

#include "framework/popups/pop_up_factory.h"
#include "host/ui/image.h"

namespace Moonpebble::inline ZorqLibrary
{

/// A stack of modal pop-ups over the page.
class PopUpSystem : public BehaviourBase
{
public:
    /// Enabled exactly while a pop-up is open.
    Ref<Graphic> DimBackground;
    Ref<SceneObject> PopUpParent;

    Event<const std::string&> OnError;

    void Initialize(Ref<IPopUpFactory> factory);

    /// Returns before the show animation ends. Empty, after `OnError`, when there is no view for the model.
    template <class TModel>
    Ref<PopUpViewBase<TModel>> OpenPopUp(std::shared_ptr<TModel> model)
    {
        const Ref<SceneObject> object = _factory->Get(*model);
        const auto view = object ? object->GetComponent<PopUpViewBase<TModel>>() : nullptr;
        if (!view)
        {
            Refuse(*model, object);
            return {};
        }
        view->Init();
        view->ApplyModel(std::move(model));
        Push(view);
        return view;
    }

    Ref<IPopUpView> CurrentPopUp() const { return FromTop(0); }
    Ref<IPopUpView> PreviousPopUp() const { return FromTop(1); }
    int CurrentPopUpCount() const { return static_cast<int>(_openPopUps.size()); }

private:
    Ref<IPopUpView> FromTop(std::size_t depth) const;
    void Refuse(const PopUpModelBase& model, const Ref<SceneObject>& unusable);
    void Push(const Ref<IPopUpView>& view);
    void OnCloseRequested(Ref<IPopUpView> view);
    void RefreshDimBackground();

    Ref<IPopUpFactory> _factory;
    std::vector<Ref<IPopUpView>> _openPopUps;
};

}
