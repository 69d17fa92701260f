/*
 * Gives each button a content version and reports the one clicked. Init labels the buttons and
 * Offer attaches the answer; the close button answers with empty text, as button 0 does.
 */
#include "app/developer/select_available_content_menu.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline AppLayer
{

void SelectAvailableContentMenu::Init(const AvailableContentData& data, Callback<const std::string&> callback)
{
    _completeCallback = std::move(callback);
    for (std::size_t i = 0; i < _allButtons.size(); ++i)
    {
        Button& button = *_allButtons[i];
        // With 3 items, buttons 0 to 3 show and the rest hide.
        button.SetObjectActive(i <= data.Items.size());
        if (i > data.Items.size())
            continue;
        const std::string version = i == 0 ? "" : data.Items[i - 1].version_id;
        button.GetComponentInChildren<Text>()->SetValue(i == 0 ? "Detect on server" : version);
        Offer(button, version);
    }
    Offer(*_btnClose, "");
}

void SelectAvailableContentMenu::Offer(Button& button, std::string version)
{
    // The exchange empties the member before the call, so a later click finds no callback left.
    button.Clicked.Add(this, [this, version] { SafeRaise(std::exchange(_completeCallback, {}), version); });
}

}
