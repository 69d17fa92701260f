#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Moonpebble
{

inline constexpr char APP_SCENE[] = "app";

/// What `--scene` accepts: the app, then the developer scenes.
std::vector<std::string> SceneNames();

/// Throws for a name that is not listed.
void BuildScene(std::string_view name);

}
