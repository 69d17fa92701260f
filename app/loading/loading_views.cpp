#include "app/loading/loading_views.h"

#include "app/audio/audio_system.h"
#include "app/ioc_container.h"
#include "app/signals/global_signals_manager.h"
#include "framework/extensions/enum_extensions.h"
#include "framework/safe_raise.h"
#include "host/animation/tweens.h"
#include "host/ui/text.h"
#include "host/video/video_player.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

constexpr float FADE_TIME = 0.3f;
constexpr float LAST_OVERLAY_ALPHA = 0.1f;
constexpr float DEGREES_A_FRAME = 1;
constexpr int PROMO_TAIL_FRAMES = 10;
constexpr float SLIDE_ZOOM = 1.1f;

}

void FirstLoadingMagicalView::Show()
{
    UiElementBase::Show();
    LablePage->GetTemplate<Text>()->SetValue(Configuration.Line(0));
}

void FirstLoadingMagicalView::Update()
{
    CirlceAnim->Place().Rotate(-DEGREES_A_FRAME);
}

void VideoLoadingScreenView::Show()
{
    UiElementBase::Show();
    IocContainer::Instance()->Audio->SetMuteState(true);
}

void VideoLoadingScreenView::Hide()
{
    if (!_isNeedHide || !IsShowed())
        return;
    const PageEvents& signals = GlobalSignalsManager::Instance().Page;
    SafeRaise(signals.PageStarted, PageEventsInfo{_pageId});
    SafeRaise(signals.PageExit, PageEventsInfo{_pageId});
    IocContainer::Instance()->Audio->SetMuteState(false);
    UiElementBase::Hide();
}

void VideoLoadingScreenView::WaitingHide()
{
    _isNeedHide = true;
    Hide();
}

void VideoLoadingScreenView::Update()
{
    if (MediaPlayer->Frame() >= MediaPlayer->Info().FrameCount - PROMO_TAIL_FRAMES)
        WaitingHide();
}

void StandardLoadingAnimationView::Show()
{
    UiElementBase::Show();
    KillTweens(CanvasGroup);
    CanvasGroup->BlocksRaycasts = true;
    Fade(CanvasGroup, 1, FADE_TIME).InRealTime();
}

void StandardLoadingAnimationView::Hide()
{
    KillTweens(CanvasGroup);
    CanvasGroup->BlocksRaycasts = false;
    Fade(CanvasGroup, LAST_OVERLAY_ALPHA, FADE_TIME).InRealTime().Then({this, [this] { UiElementBase::Hide(); }});
}

void LoadingAnimItemView::Show(float duration, Callback<> completed)
{
    Show();
    TxtTitle->SetValue(Configuration.Line(IdScreen));
    Object()->SetAsLastSibling();
    KillTweens(ImgBack);
    ImgBack->Place().SetScale(1);
    ScaleTo(ImgBack->Object(), SLIDE_ZOOM, duration).Then(std::move(completed));
    Fade(ImgBack, 1, FADE_TIME);
}

void LoadingAnimItemView::AnimHide()
{
    Fade(ImgBack, 0, FADE_TIME).Then({this, &LoadingAnimItemView::Hide});
    TxtTitle->SetValue({});
}

void LoadingAnimationView::Show()
{
    _isNeedHideWhenCompleteAnim = false;
    if (Object()->IsActiveSelf())
        return;
    UiElementBase::Show();
    EnumExtensions::RandomMix(Items);
    _currentItemIndex = 0;
    ShowSlide();
}

void LoadingAnimationView::OnDeactivated()
{
    for (const Ref<LoadingAnimItemView>& item : Items)
    {
        KillTweens(item->ImgBack->Object());
        item->Hide();
    }
}

void LoadingAnimationView::ShowSlide()
{
    Items.at(_currentItemIndex)->Show(EachItemAnimTime, {this, &LoadingAnimationView::OnSlideCompleted});
}

void LoadingAnimationView::OnSlideCompleted()
{
    Items[_currentItemIndex]->AnimHide();
    if (_isNeedHideWhenCompleteAnim && IsMinimumSlidesShowed())
        return AnimHide();
    _currentItemIndex = (_currentItemIndex + 1) % Items.size();
    ShowSlide();
}

}
