/*
 * Keeps one table that pairs scene names with their build functions. Both the list of accepted
 * names and the lookup read it, so a new row is enough to make a scene known to both.
 */
#include "scenes/scene_table.h"

#include <stdexcept>

#include "scenes/app_scene.h"
#include "scenes/developer/developer_scenes.h"

namespace Moonpebble
{
namespace
{

struct NamedScene
{
    std::string_view Name;
    void (*Build)();
};

constexpr NamedScene SCENES[] = {
    {APP_SCENE, BuildAppScene},
    {"app-developer", BuildDeveloperAppScene},
    {"server-tests", BuildServerTestsScene},
    {"popup-demo", BuildPopUpDemoScene},
    {"resource-loader", BuildResourceLoaderScene},
    {"resource-cache", BuildResourceCacheScene},
    {"mock-systems", BuildMockSystemsScene},
};

}

std::vector<std::string> SceneNames()
{
    std::vector<std::string> names;
    for (const NamedScene& scene : SCENES)
        names.emplace_back(scene.Name);
    return names;
}

void BuildScene(std::string_view name)
{
    // Names must match exactly, including case. The `--scene` option checks against the same
    // table, so the throw below concerns names that come by another way.
    for (const NamedScene& scene : SCENES)
        if (scene.Name == name)
            return scene.Build();
    throw std::invalid_argument("There is no scene \"" + std::string(name) + '"');
}

}
