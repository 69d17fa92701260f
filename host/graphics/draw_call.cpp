/*
 * Hands a batch to SDL and compares two batches, so that equal drawing can be recognised.
 */
#include "host/graphics/draw_call.h"

#include <cstring>

namespace Moonpebble
{

void Submit(SDL_Renderer& renderer, const DrawCall& call)
{
    // SDL blends textured geometry by the texture's own mode and plain geometry by the renderer's,
    // so the mode goes to whichever applies.
    if (call.Texture)
        SDL_SetTextureBlendMode(call.Texture, call.Blending);
    else
        SDL_SetRenderDrawBlendMode(&renderer, call.Blending);
    SDL_RenderSetClipRect(&renderer, &call.Clip);
    SDL_RenderGeometry(&renderer, call.Texture, call.Vertices.data(), static_cast<int>(call.Vertices.size()),
                       call.Indices.data(), static_cast<int>(call.Indices.size()));
}

bool AreAlike(const DrawCall& a, const DrawCall& b)
{
    const auto haveSameBytes = [](auto left, auto right) {
        return left.size() == right.size() && std::memcmp(left.data(), right.data(), left.size_bytes()) == 0;
    };
    // `IsFresh` is not compared; a caller must look at it separately.
    return a.Texture == b.Texture && a.Blending == b.Blending && SDL_RectEquals(&a.Clip, &b.Clip) &&
           haveSameBytes(a.Vertices, b.Vertices) && haveSameBytes(a.Indices, b.Indices);
}

}
