/*
 * Counts points into a bar and reports when it has filled. `AddPoints` leads to `UpdateBar`, which
 * takes a full bar's worth off and starts a timer; while a timer runs the bar is drawn full, and
 * `FinishOldestFill` then reports it and looks at what is left. Before `Initialize` and after
 * `Dispose` no points are added.
 */
#include "content/rewards/juice_bar_view.h"

#include <fmt/format.h>

#include "framework/safe_raise.h"
#include "host/animation/tweens.h"

namespace Moonpebble::inline Pages
{

void JuiceBarView::Initialize(JuiceBarData data, Handler updated, Handler filledUp)
{
    if (std::exchange(_isInitialized, true))
        return;
    onJuiceBarUpdated = std::move(updated);
    onJuiceBarFilledUp = std::move(filledUp);
    _currentPoints = data.currentValue;
    // At least 1, as `Share` divides by it.
    _maxPoints = std::max(data.maxValue, 1);
    ShowPoints();
    if (progressSlider)
        progressSlider->SetValue(Share());
}

void JuiceBarView::AddPoints(int value)
{
    if (!_isInitialized)
        return;
    _currentPoints += value;
    UpdateBar();
}

void JuiceBarView::HoldFull(bool isHeld)
{
    if (std::exchange(_isHeld, isHeld) == isHeld || !_isInitialized)
        return;
    SlideToShare();
    ShowPoints();
}

void JuiceBarView::Dispose()
{
    // Finishing one fill may start another, when the points left over fill the bar again, hence
    // the loop.
    while (!_fills.empty())
        FinishOldestFill();
    _slide.Kill();
    onJuiceBarUpdated = onJuiceBarFilledUp = nullptr;
    _currentPoints = _maxPoints = 0;
    _isInitialized = _isHeld = false;
}

void JuiceBarView::UpdateBar()
{
    SafeRaise(onJuiceBarUpdated, *this);
    if (_currentPoints >= _maxPoints)
    {
        // With a maximum of 10, 8 points and 5 more make 13, and 3 stay for the next bar. What
        // stays is capped at one more full bar: 35 leaves 10, not 25.
        _currentPoints = std::min(_currentPoints - _maxPoints, _maxPoints);
        _fills.push_back(CallAfter(FILL_TIME, {this, &JuiceBarView::FinishOldestFill}));
    }
    SlideToShare();
    ShowPoints();
}

void JuiceBarView::SlideToShare()
{
    if (const Ref<Slider> slider = progressSlider)
    {
        _slide.Kill();
        _slide = TweenValue(
            slider, [=] { return slider->Value(); }, [=](float value) { slider->SetValue(value); }, Share(), FILL_TIME);
    }
}

void JuiceBarView::FinishOldestFill()
{
    _fills.front().Stop();
    _fills.erase(_fills.begin());
    SafeRaise(onJuiceBarFilledUp, *this);
    // The handler may have disposed of the bar.
    if (_isInitialized)
        UpdateBar();
}

float JuiceBarView::Share() const
{
    return IsShownFull() ? 1 : Clamp01(static_cast<float>(_currentPoints) / static_cast<float>(_maxPoints));
}

void JuiceBarView::ShowPoints()
{
    if (valueText)
        valueText->SetValue(fmt::format("{}/{}", IsShownFull() ? _maxPoints : _currentPoints, _maxPoints));
}

}
