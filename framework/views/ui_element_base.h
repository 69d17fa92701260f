#pragma once

#include <string>

#include "framework/views/view_base.h"

namespace Moonpebble::inline ZorqLibrary
{

/// All that the library needs from the application. The scene fills `Service<UiElementHooks>()`.
struct UiElementHooks
{
    /// One click on a button: the location's name, then the button's.
    Callback<const std::string&, const std::string&> ReportButtonClick;
    Callback<> PlayClickSound;
};

class UiElementBase : public ViewBase
{
public:
    virtual std::string UiLocationName() const { return ObjectName(); }

    void SendAnalyticForButtonClick(const std::string& buttonName) const;
    void PlayClickSound() const;
};

}
