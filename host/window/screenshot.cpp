/*
 * Draws the current scene into a hidden off-screen display and reads the pixels back, as a texture
 * or on into a PNG file. The display is a service that stays between calls, and it is made anew
 * only when the screen's size differs from its own.
 */
#include "host/window/screenshot.h"

#include "host/core/services.h"
#include "host/files/files.h"
#include "host/scene/screen.h"
#include "host/window/display.h"

namespace Moonpebble
{

Result<TexturePtr> TakeScreenshot()
{
    const glm::ivec2 size = Screen::Size();
    auto& display = Service<std::optional<Display>>();
    try
    {
        // An off-screen surface cannot be resized.
        if (!display || display->Renderer().Size() != size)
            display.emplace("offscreen", "", size, SDL_WINDOW_HIDDEN);
    }
    catch (const std::runtime_error& error)
    {
        return Failure{error.what()};
    }

    // The answer is ignored: an unchanged scene is drawn again too, so that there are pixels to
    // read.
    display->PrepareScene();
    display->Renderer().Draw();
    auto pixels = display->Renderer().ReadPixels();
    if (!pixels)
        return Failure{pixels.Error()};
    return Texture::FromRgba(size.x, size.y, std::move(*pixels));
}

Result<> SaveScreenshot(const std::filesystem::path& file)
{
    const auto picture = TakeScreenshot();
    if (!picture)
        return Failure{picture.Error()};
    const auto png = (*picture)->EncodeToPng();
    return png ? Files::Write(std::filesystem::absolute(file), *png) : Failure{png.Error()};
}

}
