/*
 * Listens for key presses while active and turns a matching one into a click on the button beside
 * it.
 */
#include "account/controls/default_button.h"

#include "host/core/services.h"
#include "host/ui/button.h"
#include "host/ui/scene_walk.h"

namespace Moonpebble::inline Pages
{

void DefaultButton::OnActivated()
{
    Service<Input>().KeyPressed.Add(this, &DefaultButton::OnKey);
}

void DefaultButton::OnDeactivated()
{
    // Looked up without insisting, since the input service may already be gone when the object is
    // deactivated.
    if (auto* input = FindService<Input>())
        input->KeyPressed.Remove(this);
}

void DefaultButton::OnKey(const KeyInput& key)
{
    const Ref<Button> button = GetComponent<Button>();
    // The hit test at the centre fails when something else lies on top, so a key can't click a
    // covered button.
    if (std::ranges::find(Keys, key.Pressed) != Keys.end() && button->CanBeUsed() &&
        HitTest(Place().WorldRect().Center()) == Object())
        button->Clicked.Raise();
}

}
