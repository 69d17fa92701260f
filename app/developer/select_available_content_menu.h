#pragma once

#include "host/ui/ui.h"
#include "server/services/content_versioning_system.h"

namespace Moonpebble::inline AppLayer
{

/// Lets a developer choose one of the content versions that the server offers.
class SelectAvailableContentMenu : public Component
{
public:
    /// The first one leaves the choice to the server.
    std::vector<Ref<Button>> _allButtons;
    Ref<Button> _btnClose;

    /// Calls back once: with a version, or with the empty text for the server's choice.
    void Init(const AvailableContentData& data, Callback<const std::string&> callback);

private:
    void Offer(Button& button, std::string version);

    Callback<const std::string&> _completeCallback;
};

Ref<SelectAvailableContentMenu> BuildSelectAvailableContentMenu(Builder root);

}
