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

    /// Moves every registered bar and tells the server. Each bar that fills wins a sticker.
    virtual void AddPointsToJuiceBars(int value) = 0;
    virtual void UnRegisterJuiceBar(const Ref<IJuiceBarView>& view) = 0;
    virtual void RegisterJuiceBar(const Ref<IJuiceBarView>& view) = 0;
};

}
