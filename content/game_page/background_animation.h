#pragma once

#include <algorithm>
#include <vector>

#include "host/scene/builder.h"
#include "server/model.h"

namespace Moonpebble::inline Pages
{

/// What moves in front of a game's background.
class BackgroundAnimation : public Component
{
public:
    /// The pictures that a page may replace with one of its own.
    std::vector<Ref<SceneObject>> Particles;
};

struct BackgroundAnimationTemplate
{
    /// The pages that it serves.
    std::vector<Model::TemplateType> TemplateTypes;
    Template<BackgroundAnimation> Build;

    bool Contains(Model::TemplateType type) const { return std::ranges::count(TemplateTypes, type) > 0; }
};

}
