#pragma once

#include "host/ui/layout.h"

namespace Moonpebble
{

/// A top object that covers the screen and sets the size of the units below it.
class Canvas : public LayoutController
{
public:
    /// A top object with a higher order is drawn in front. One without a canvas has the order 0.
    int SortingOrder = 0;

    explicit Canvas(Vec2 referenceResolution = {2560, 1440}, float matchWidthOrHeight = 0.5f, int sortingOrder = 0)
        : SortingOrder(sortingOrder), _reference(referenceResolution), _match(matchWidthOrHeight)
    {}

    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 resolution);

    /// 0: the canvas is always as wide as the reference; 1: as high.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// Pixels a unit.
    float ScaleFactor() const;

    void OnCreated() override { FitScreen(); }
    void Arrange(Axis) override { FitScreen(); }

private:
    void FitScreen();

    Vec2 _reference;
    float _match;
};

}
