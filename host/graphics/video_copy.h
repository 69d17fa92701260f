#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/core/math.h"
#include "host/graphics/sdl.h"

// Private to the host's sources.

namespace Moonpebble
{

/// A video's picture converted to RGB once, at the very pixels of the screen that it is drawn on, for the frames that
/// show the same picture again: such a frame copies it pixel for pixel instead of converting every pixel once more. It
/// pays where more of the screen moves than the video, so that the frames come more often than its pictures.
class VideoCopy
{
public:
    /// Called as the calls of a frame are made, for the video's first batch, with its picture. True when the batch is
    /// to be drawn from the copy, and its vertices then point at it: the video stands where it stood in the frame
    /// before, within the screen, and the frames show each picture more than once.
    bool Follow(SDL_Renderer& renderer, std::span<SDL_Vertex> vertices, std::span<const int> indices, glm::ivec2 screen,
                std::int64_t picture);
    /// Whether the copy must be converted again before it is drawn.
    bool IsStale() const { return !_converted || *_converted != _shape || _convertedPicture != _picture; }
    SDL_Texture* Texture() const { return _copy.get(); }
    /// Converts the video's picture into the copy if `Follow` gave true and it is stale.
    void Refresh(SDL_Renderer& renderer, SDL_Texture& video);
    /// Called for each frame drawn that shows the video, with its picture.
    void NoteDrawn(std::int64_t picture);

    /// Times that a picture has been converted into the copy.
    int Conversions() const { return _conversions; }

private:
    /// What the batch draws: the screen's pixels around it, and its triangles within them, untinted, as the copy
    /// takes them.
    struct Shape
    {
        SDL_Rect Area{};
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;

        bool operator==(const Shape& other) const;
    };

    static std::optional<Shape> ShapeOf(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                        glm::ivec2 screen);

    SdlPtr<SDL_Texture> _copy;
    glm::ivec2 _copySize{};
    /// What the video was given in the frame prepared last, and what the copy holds.
    std::optional<Shape> _shape;
    std::int64_t _picture = 0;
    bool _isFollowed = false;
    std::optional<Shape> _converted;
    std::int64_t _convertedPicture = 0;
    /// The picture drawn last, and the frames drawn with it.
    std::optional<std::int64_t> _drawnPicture;
    int _draws = 0;
    int _conversions = 0;
};

}
