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

    ZorqLibrary::PopUpType PopUpType() const override { return ZorqLibrary::PopUpType::OneButtonGeneric; }
};

class DemoSceneGenericOneButtonPopUpView : public PopUpViewBase<DemoSceneGenericOneButtonModel>
{
public:
    Ref<Graphic> Background;
    Ref<Text> TxtTitle;
    Ref<Text> TxtDescription;
    Ref<CanvasGroup> Group;
    float AnimTime = 0.8f;

protected:
    void OnModelChanged() override;
    void PlayShowAnim(Callback<> done) override;
    void PlayHideAnim(Callback<> done) override;
};

/// Stacks a numbered pop-up at each click.
class PopUpManagerDemoSceneController : public Component
{
public:
    Ref<SimplePopUpFactory> Factory;
    Ref<PopUpSystem> PopUps;
    Ref<InputField> TxtDescriptionForNextPopUp;
    Ref<Button> BtnCreateNewPopUp;

    void OnCreated() override { PopUps->Initialize(Factory); }
    void OnActivated() override { BtnCreateNewPopUp->Clicked.Add(this, &PopUpManagerDemoSceneController::OpenNext); }
    void OnDeactivated() override;

private:
    void OpenNext() const;
};

}
