#pragma once

#include "host/input/input.h"
#include "host/scene/scene_object.h"

namespace Moonpebble::inline Pages
{

/// Lets a key click the button of its object, whenever a finger could.
class DefaultButton : public Component
{
public:
    std::vector<Key> Keys{Key::Enter};

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnKey(const KeyInput& key);
};

}
