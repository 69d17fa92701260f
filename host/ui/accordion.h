#pragma once

#include "host/scene/scene_object.h"

namespace Moonpebble
{

/// Pairs of a header and a content object in a column: a click on a header opens or closes its content.
class Accordion : public Component
{
public:
    /// The header needs a `Button`. The content starts closed.
    void Add(const Ref<SceneObject>& header, const Ref<SceneObject>& content);

private:
    static void Toggle(const Ref<SceneObject>& content);
};

}
