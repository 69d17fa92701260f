#pragma once

#include <span>

#include "host/graphics/sdl.h"

// Private to the host's sources.

namespace Moonpebble
{

/// One batch of a draw list, as SDL takes it.
struct DrawCall
{
    SDL_Texture* Texture = nullptr;
    SDL_BlendMode Blending = SDL_BLENDMODE_NONE;
    SDL_Rect Clip{};
    std::span<const SDL_Vertex> Vertices;
    std::span<const int> Indices;
    /// Its texture's pixels changed in this frame, so it does not look as it did.
    bool IsFresh = false;
};

void Submit(SDL_Renderer& renderer, const DrawCall& call);

/// Whether both draw the same pixels the same way, as far as their texture's pixels are the same.
bool AreAlike(const DrawCall& a, const DrawCall& b);

}
