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

void JuiceBarView::Dispose()
{
    while (!_fills.empty())
        FinishOldestFill();
    _slide.Kill();
    onJuiceBarUpdated = onJuiceBarFilledUp = nullptr;
    _currentPoints = _maxPoints = 0;
    _isInitialized = false;
}

void JuiceBarView::UpdateBar()
{
    SafeRaise(onJuiceBarUpdated, *this);
    if (const Ref<Slider> slider = progressSlider)
    {
        _slide.Kill();
        _slide = TweenValue(
            slider, [=] { return slider->Value(); }, [=](float value) { slider->SetValue(value); }, Share(), FILL_TIME);
    }
    if (_currentPoints >= _maxPoints)
    {
        _currentPoints = std::min(_currentPoints - _maxPoints, _maxPoints);
        _fills.push_back(CallAfter(FILL_TIME, {this, &JuiceBarView::FinishOldestFill}));
    }
    ShowPoints();
}

void JuiceBarView::FinishOldestFill()
{
    _fills.front().Stop();
    _fills.erase(_fills.begin());
    SafeRaise(onJuiceBarFilledUp, *this);
    if (_isInitialized)
        UpdateBar();
}

float JuiceBarView::Share() const
{
    return Clamp01(static_cast<float>(_currentPoints) / static_cast<float>(_maxPoints));
}

void JuiceBarView::ShowPoints()
{
    if (valueText)
        valueText->SetValue(fmt::format("{}/{}", _currentPoints, _maxPoints));
}

}
