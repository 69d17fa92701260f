#pragma once

#include <map>

#include "framework/views/ui_element_base.h"
#include "host/ui/image.h"

namespace Moonpebble::inline ZorqLibrary::inline ResourceManager
{
class IResourceSystem;
}

namespace Moonpebble::inline AppLayer
{

class IAudioSystem;
class LoadingScreen;

/// A page of the new framework. It loads its sprites by URL, and holds the loading screen while two or more are out.
class PageViewBase : public UiElementBase
{
public:
    /// Unlike the other images it stays visible while its new sprite loads.
    Ref<Image> _imgBackground;

    virtual bool IsReadyForShowing() const = 0;

    /// `callback` is raised only when there is nothing to wait for. Follow a series with `UpdateLoadingState`.
    void ApplySprite(const Ref<Image>& target, const std::string& resourceId, Callback<> callback = {});
    void UpdateLoadingState();
    static void SetVisibleImage(Image& image, bool visible) { image.SetAlpha(visible ? 1 : 0); }
    static void PlaySound(const std::string& resourceId);

protected:
    static Ref<IResourceSystem> ResourceLoader();
    static Ref<IAudioSystem> AudioPlayer();
    static Ref<LoadingScreen> LoadingAnim();

    virtual void OnModelChanged();
    virtual void ApplyAllSprites() = 0;

private:
    void OnLoaded(const std::string& resourceId);

    std::map<std::string, std::vector<Ref<Image>>> _actualLoading;
};

/// A page view that shows a record of the content system.
template <class TModel>
class PageView : public PageViewBase
{
public:
    using ModelPtr = std::shared_ptr<const TModel>;

    const ModelPtr& Model() const { return _model; }
    bool IsReadyForShowing() const override { return _model != nullptr; }

    virtual void ApplyModel(ModelPtr model)
    {
        _model = std::move(model);
        OnModelChanged();
    }

private:
    ModelPtr _model;
};

}
