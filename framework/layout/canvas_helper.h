#pragma once

#include "host/core/event.h"
#include "host/scene/builder.h"

namespace Moonpebble::inline ZorqLibrary
{

/// Keeps its object, whose parent covers the canvas, clear of notches and rounded corners. The oldest active helper
/// watches the screen for all of them.
class CanvasHelper : public Component
{
public:
    /// Raised on phones and tablets.
    static Event<>& onOrientationChange();
    /// Raised on the other platforms.
    static Event<>& onResolutionChange();
    static bool isLandscape();

    void OnCreated() override;
    void Begin() override { ApplySafeArea(); }
    void Update() override;
    void OnDestroyObject() override;

private:
    void ApplySafeArea() const;
};

/// A new child of a full-screen object, for the controls that sit at the screen's edges.
Builder SafeArea(Builder parent);

}
