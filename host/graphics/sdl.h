/*
 * Ties each kind of SDL object to the SDL call that frees it, so that a smart pointer can own it.
 */
#pragma once

#include <memory>

#include <SDL.h>

// Private to the host's sources.

namespace Moonpebble
{

struct SdlDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    // Text that SDL allocated must go back to SDL's own allocator.
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}
