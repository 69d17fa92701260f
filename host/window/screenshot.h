#pragma once

#include <filesystem>

#include "host/graphics/texture.h"

namespace Moonpebble
{

/// The scene as it stands, drawn off screen at the screen's size. For a host that has no window.
Result<TexturePtr> TakeScreenshot();

/// The same, as a PNG file.
Result<> SaveScreenshot(const std::filesystem::path& file);

}
