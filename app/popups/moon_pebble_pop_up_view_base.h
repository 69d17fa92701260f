#pragma once

#include "framework/popups/pop_up_view_base.h"
#include "host/animation/particles.h"
#include "host/animation/tweens.h"
#include "host/audio/audio_clip.h"

namespace Moonpebble::inline AppLayer
{

/// The part of every pop-up view that does not depend on its model.
class PopUpViewServices
{
public:
    /// Optional: the pop-up dissolves in it, and is gone after its duration.
    Ref<ParticleSystem> _particeDissapearing;
    Ref<Moonpebble::CanvasGroup> CanvasGroup;
    float _showHideAnimTime = 0.3f;

    virtual ~PopUpViewServices() = default;

    /// A pop-up that names a page raises the page signals.
    virtual std::string PageId() const { return {}; }
    virtual std::string UiLocationName() const = 0;
    virtual bool SendAnalyticEvents() const { return !PageId().empty(); }

protected:
    static void PlaySound(const std::string& resourceId);
    static void PlaySound(const AudioClipPtr& clip);
    static void NavigateUnlessBack(const std::string& targetPageId);
    void SendAnalyticForButtonClick(const std::string& buttonName) const;
    void RaisePageSignal(bool isShown) const;
};

/// Base of the app's pop-up views. Its template stretches over the screen, blocks the pointer and sets `CanvasGroup`.
template <class TModel>
class MoonPebblePopUpViewBase : public PopUpViewBase<TModel>, public PopUpViewServices
{
public:
    void Show() override
    {
        PopUpViewBase<TModel>::Show();
        RaisePageSignal(true);
    }

    void Hide() override
    {
        PopUpViewBase<TModel>::Hide();
        RaisePageSignal(false);
    }

    std::string UiLocationName() const override { return this->ObjectName(); }

    void GoToPage(const std::string& targetPageId)
    {
        NavigateUnlessBack(targetPageId);
        this->ClosePopUp();
    }

protected:
    void PlayShowAnim(Callback<> callback) override
    {
        CanvasGroup->SetAlpha(0);
        Fade(CanvasGroup, 1, _showHideAnimTime).InRealTime().Then(std::move(callback));
    }

    void PlayHideAnim(Callback<> callback) override
    {
        KillTweens(CanvasGroup);
        if (!_particeDissapearing)
            return callback();
        CanvasGroup->Interactable = false;
        _particeDissapearing->Play();
        Fade(CanvasGroup, 0, _showHideAnimTime);
        this->WaitSeconds(_particeDissapearing->Style.Duration, std::move(callback));
    }
};

}
