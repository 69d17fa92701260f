#pragma once

#include "app/canvas/resolution_containers.h"
#include "app/loading/loading_texts.h"
#include "host/ui/image.h"

namespace Moonpebble
{

class VideoPlayer;

inline namespace AppLayer
{

class FirstLoadingMagicalView : public UiElementBase
{
public:
    ConfigurationLoadingData _configurationLoadingData = ConfigurationLoadingData::Shipped();
    Ref<SceneObject> _cirlceAnim;
    Ref<ProvidedElementWithResolution> _lablePage;

    void Show() override;
    void Update() override;
};

/// The promo video. Once up it stays until its last frames, whoever asks it to hide.
class VideoLoadingScreenView : public UiElementBase
{
public:
    Ref<VideoPlayer> _mediaPlayer;

    void Show() override;
    void Hide() override;
    void WaitingHide();
    void Update() override;

private:
    bool _isNeedHide = false;
    std::string _pageId = "FTUEPromoVideo";
};

class StandardLoadingAnimationView : public UiElementBase
{
public:
    Ref<Moonpebble::CanvasGroup> _canvasGroup;

    void Show() override;
    void Hide() override;
};

/// One slide of the carousel.
class LoadingAnimItemView : public UiElementBase
{
public:
    using UiElementBase::Show;

    ConfigurationLoadingData _configuration = ConfigurationLoadingData::Shipped();
    /// Which of the language's lines it shows.
    int _idScreen = 0;
    Ref<Image> _imgBack;
    Ref<Text> _txtTitle;

    void Show(float duration, Callback<> completed);
    void AnimHide();
};

class LoadingAnimationView : public UiElementBase
{
public:
    std::vector<Ref<LoadingAnimItemView>> _items;
    float _eachItemAnimTime = 3;

    void Show() override;
    /// Hides at the end of the present slide, but not of the first one.
    void WaitAnimCompleteAndHide() { _isNeedHideWhenCompleteAnim = true; }
    bool IsMinimumSlidesShowed() const { return _currentItemIndex > 0; }
    void AnimHide() { Hide(); }
    void OnDeactivated() override;

private:
    void ShowSlide();
    void OnSlideCompleted();

    std::size_t _currentItemIndex = 0;
    bool _isNeedHideWhenCompleteAnim = false;
};

}
}
