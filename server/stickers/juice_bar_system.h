#pragma once

#include "host/core/callback.h"

namespace Moonpebble::inline Backend
{

struct JuiceBarData
{
    int currentValue = 0;
    int maxValue = 0;
};

/// What the service needs of a juice bar on the screen.
class IJuiceBarView
{
public:
    using Handler = Callback<IJuiceBarView&>;

    virtual ~IJuiceBarView() = default;

    virtual bool IsInitialized() const = 0;
    virtual int CurrentPoints() const = 0;
    /// `updated` is called at each change of the points, before a full bar wraps; `filledUp` a moment after it has.
    virtual void Initialize(JuiceBarData data, Handler updated, Handler filledUp) = 0;
    virtual void AddPoints(int value) = 0;
    /// While held, the bar shows itself full whatever its points: a sticker that it has won is still to come.
    virtual void HoldFull(bool isHeld) = 0;
    virtual void Dispose() = 0;
};

class IJuiceBarSystem
{
public:
    virtual ~IJuiceBarSystem() = default;

    /// Tells the server at once, and moves every registered bar. Each time the bar fills, a sticker is won.
    virtual void AddPointsToJuiceBars(int value) = 0;
    virtual void UnRegisterJuiceBar(const Ref<IJuiceBarView>& view) = 0;
    /// The bar shows the account's progress but for the last `pointsToCome` points, which are added and told already:
    /// whoever shows it pours them in with `IJuiceBarView::AddPoints`.
    virtual void RegisterJuiceBar(const Ref<IJuiceBarView>& view, int pointsToCome = 0) = 0;
};

}
