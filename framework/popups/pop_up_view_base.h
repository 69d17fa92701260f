/*
 * Runs a pop-up's life from Init through show, close request and hide to Destroy. The view does
 * not close itself: it raises CloseClicked, and the listener is expected to call HideWithAnim and
 * release the view in the callback. Subclasses supply set-up and animations through the protected
 * methods.
 */
#pragma once

#include <vector>

#include "framework/popups/pop_up_model_base.h"
#include "framework/views/observer_view_base.h"
#include "host/ui/button.h"

namespace Moonpebble::inline ZorqLibrary
{

class IPopUpView
{
public:
    /// The view asks to be closed.
    Event<Ref<IPopUpView>> CloseClicked;

    virtual ~IPopUpView() = default;

    virtual void Init() = 0;
    virtual Ref<SceneObject> Body() const = 0;
    virtual void ShowWithAnim(Callback<> callback) = 0;
    virtual void HideWithAnim(Callback<> callback) = 0;
    virtual void Destroy() = 0;
};

template <class TModel>
class PopUpViewBase : public ObserverViewBase<TModel>, public IPopUpView
{
public:
    /// They work from the end of the show animation to the start of the hide animation.
    std::vector<Ref<Button>> CloseButtons;

    void Init() override { OnInit(); }
    Ref<SceneObject> Body() const override { return this->Object(); }

    void ShowWithAnim(Callback<> callback) override
    {
        this->Show();
        // A click during the animation does not reach ClosePopUp() through these buttons, as they
        // are connected at its end.
        PlayShowAnim({this, [this, callback] {
                          SetSubscription(true);
                          SafeRaise(callback);
                      }});
    }

    void HideWithAnim(Callback<> callback) override
    {
        SetSubscription(false);
        PlayHideAnim({this, [this, callback] {
                          // Hides before the callback, since the callback may destroy this view.
                          this->Hide();
                          SafeRaise(callback);
                      }});
    }

    void Destroy() override
    {
        this->StopObserving();
        Body()->Destroy();
    }

    void ClosePopUp() { SafeRaise(CloseClicked, this); }

protected:
    /// Off also takes the handlers that other code gave the close buttons.
    virtual void SetSubscription(bool on)
    {
        for (const Ref<Button>& button : CloseButtons)
            on ? button->Clicked.Add(this, &PopUpViewBase::OnCloseClicked) : button->Clicked.Clear();
    }

    // An override must raise done once it has finished. Without that the close buttons stay
    // unconnected after a show, and the caller never learns that a hide has ended.
    virtual void PlayShowAnim(Callback<> done) { SafeRaise(done); }
    virtual void PlayHideAnim(Callback<> done) { SafeRaise(done); }
    virtual void OnInit() {}
    virtual void OnCloseClicked() { ClosePopUp(); }
};

}
