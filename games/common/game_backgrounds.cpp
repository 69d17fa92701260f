/*
 * Pairs each theme's template type with a deferred builder of its animation, so an animation is
 * built when its template is called.
 */
#include "games/common/game_backgrounds.h"

#include "content/backgrounds/themes.h"

namespace Moonpebble::inline Pages
{
namespace
{

Ref<BackgroundAnimation> BuildBackgroundAnimation(Theme theme, Builder root)
{
    const auto animation = root.Named("BackgroundAnimation").Stretch().Add<BackgroundAnimation>();
    animation->Particles = BuildThemeAnimation(root, theme);
    return animation;
}

}

std::vector<BackgroundAnimationTemplate> GameBackgrounds(Model::TemplateType genericType)
{
    std::vector<BackgroundAnimationTemplate> templates;
    // The template types must follow one another in the order of the themes: theme 2 gets
    // genericType + 2, and theme 0 gets genericType itself.
    for (int theme = 0; theme <= static_cast<int>(Theme::Harrowdale); ++theme)
        templates.push_back({{static_cast<Model::TemplateType>(static_cast<int>(genericType) + theme)},
                             std::bind_front(BuildBackgroundAnimation, static_cast<Theme>(theme))});
    // The wheel borrows the memory game's.
    templates.front().TemplateTypes.push_back(Model::TemplateType::MEMORY_GAME_PAGE_GENERIC);
    return templates;
}

}
