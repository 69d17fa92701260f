#pragma once

#include "framework/views/ui_element_base.h"
#include "host/animation/tween.h"
#include "host/scene/builder.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "server/stickers/juice_bar_system.h"

namespace Moonpebble::inline Pages
{

/// The stars collected towards the next sticker. Whoever shows it registers it with the juice-bar service.
class JuiceBarView : public UiElementBase, public IJuiceBarView
{
public:
    static constexpr float FILL_TIME = 0.5f;

    /// Both are optional.
    Ref<Text> valueText;
    Ref<Slider> progressSlider;

    bool IsInitialized() const override { return _isInitialized; }
    int CurrentPoints() const override { return _currentPoints; }
    void Initialize(JuiceBarData data, Handler updated, Handler filledUp) override;
    void AddPoints(int value) override;
    void HoldFull(bool isHeld) override;
    /// A bar that is full reports it first: its points are spent.
    void Dispose() override;

private:
    /// From the moment it fills until its sticker is drawn.
    bool IsShownFull() const { return _isHeld || !_fills.empty(); }
    void UpdateBar();
    void SlideToShare();
    void FinishOldestFill();
    float Share() const;
    void ShowPoints();

    Handler onJuiceBarUpdated, onJuiceBarFilledUp;
    int _currentPoints = 0;
    int _maxPoints = 0;
    bool _isInitialized = false;
    bool _isHeld = false;
    Tween _slide;
    /// The timers of the full bars that are not reported yet.
    std::vector<RoutineHandle> _fills;
};

/// The star at its left end and the gift at its right are within this size.
inline constexpr Vec2 JUICE_BAR_SIZE{900, 190};

/// Place the object first. It takes `JUICE_BAR_SIZE`, and lets the pointer through.
Ref<JuiceBarView> BuildJuiceBar(Builder root);

}
