/*
 * Runs the four loading views that the loading screen chooses from. Showing and hiding go through
 * UiElementBase, and the views add fades, sound muting or a slide cycle around it. In the carousel
 * the end of each slide's zoom starts the next slide, so the cycle lives on tween callbacks and
 * not on an Update.
 */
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
    _lablePage->GetTemplate<Text>()->SetValue(_configurationLoadingData.Line(0));
}

void FirstLoadingMagicalView::Update()
{
    // The step is per frame: at 60 frames a second a full turn takes six seconds.
    _cirlceAnim->Place().Rotate(-DEGREES_A_FRAME);
}

void VideoLoadingScreenView::Show()
{
    UiElementBase::Show();
    IocContainer::Instance()->Audio->SetMuteState(true);
}

void VideoLoadingScreenView::Hide()
{
    // Requests to hide are dropped until WaitingHide has set the flag. The second test keeps the
    // page signals and the unmuting from running for a view that isn't up.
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
    // Compared with >=, since playback may skip frames between two updates. A video of 300 frames
    // ends at frame 290 or the first one seen after it.
    if (_mediaPlayer->Frame() >= _mediaPlayer->Info().FrameCount - PROMO_TAIL_FRAMES)
        WaitingHide();
}

void StandardLoadingAnimationView::Show()
{
    UiElementBase::Show();
    // Stops a fade-out that is still running, which would otherwise hide the view again when it
    // ends.
    KillTweens(_canvasGroup);
    _canvasGroup->BlocksRaycasts = true;
    Fade(_canvasGroup, 1, FADE_TIME).InRealTime();
}

void StandardLoadingAnimationView::Hide()
{
    KillTweens(_canvasGroup);
    // Input passes through at once, while the picture is still fading.
    _canvasGroup->BlocksRaycasts = false;
    Fade(_canvasGroup, LAST_OVERLAY_ALPHA, FADE_TIME).InRealTime().Then({this, [this] { UiElementBase::Hide(); }});
}

void LoadingAnimItemView::Show(float duration, Callback<> completed)
{
    Show();
    _txtTitle->SetValue(_configuration.Line(_idScreen));
    // Brings the slide in front of the previous one, which is still fading out.
    Object()->SetAsLastSibling();
    KillTweens(_imgBack);
    // The last showing left the picture at 1.1.
    _imgBack->Place().SetScale(1);
    // The zoom, not the shorter fade, times the slide and raises `completed`.
    ScaleTo(_imgBack->Object(), SLIDE_ZOOM, duration).Then(std::move(completed));
    Fade(_imgBack, 1, FADE_TIME);
}

void LoadingAnimItemView::AnimHide()
{
    Fade(_imgBack, 0, FADE_TIME).Then({this, &LoadingAnimItemView::Hide});
    _txtTitle->SetValue({});
}

void LoadingAnimationView::Show()
{
    // Reset before the early return, so a new Show also cancels a pending hide of a carousel that
    // is already running.
    _isNeedHideWhenCompleteAnim = false;
    if (Object()->IsActiveSelf())
        return;
    UiElementBase::Show();
    EnumExtensions::RandomMix(_items);
    _currentItemIndex = 0;
    ShowSlide();
}

void LoadingAnimationView::OnDeactivated()
{
    for (const Ref<LoadingAnimItemView>& item : _items)
    {
        // A zoom left running would raise OnSlideCompleted and start the next slide on a hidden
        // carousel.
        KillTweens(item->_imgBack->Object());
        item->Hide();
    }
}

void LoadingAnimationView::ShowSlide()
{
    _items.at(_currentItemIndex)->Show(_eachItemAnimTime, {this, &LoadingAnimationView::OnSlideCompleted});
}

void LoadingAnimationView::OnSlideCompleted()
{
    _items[_currentItemIndex]->AnimHide();
    // With slides of 3 seconds, a request at second 1 takes effect at second 6. The index wraps to
    // 0 after the third slide, so a request at second 10 waits until second 15.
    if (_isNeedHideWhenCompleteAnim && IsMinimumSlidesShowed())
        return AnimHide();
    _currentItemIndex = (_currentItemIndex + 1) % _items.size();
    ShowSlide();
}

}
