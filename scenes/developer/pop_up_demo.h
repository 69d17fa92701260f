/*
 * Declares a model that carries two texts, a view that shows them and a controller that opens one
 * more pop-up per click. The model's type is what ties it to the view's builder in the factory's
 * catalog.
 */
#pragma once

#include "framework/popups/pop_up_system.h"
#include "host/ui/ui.h"

// How a model, a view and the pop-up system are wired.
namespace Moonpebble::inline ZorqLibrary
{

struct DemoSceneGenericOneButtonModel : PopUpModelBase
{
    std::string Title;
    std::string Description;

    // The method's name hides the enum inside this struct, hence the qualified names.
    ZorqLibrary::PopUpType PopUpType() const override { return ZorqLibrary::PopUpType::OneButtonGeneric; }
};

class DemoSceneGenericOneButtonPopUpView : public PopUpViewBase<DemoSceneGenericOneButtonModel>
{
public:
    Ref<Graphic> _background;
    Ref<Text> _txtTitle;
    Ref<Text> _txtDescription;
    Ref<CanvasGroup> _canvasGroup;
    float _animTime = 0.8f;

protected:
    void OnModelChanged() override;
    void PlayShowAnim(Callback<> done) override;
    void PlayHideAnim(Callback<> done) override;
};

/// Stacks a numbered pop-up at each click.
class PopUpManagerDemoSceneController : public Component
{
public:
    Ref<SimplePopUpFactory> _factory;
    Ref<PopUpSystem> _popUpSystem;
    Ref<InputField> _txtDescriptionForNextPopUp;
    Ref<Button> _btnCreateNewPopUp;

    // Needs `_popUpSystem` and `_factory` to be assigned already.
    void OnCreated() override { _popUpSystem->Initialize(_factory); }
    // Paired with the removal in OnDeactivated; without it, a second activation would subscribe
    // the handler twice.
    void OnActivated() override { _btnCreateNewPopUp->Clicked.Add(this, &PopUpManagerDemoSceneController::OpenNext); }
    void OnDeactivated() override;

private:
    void OpenNext() const;
};

}
