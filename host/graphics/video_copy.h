#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/core/math.h"
#include "host/graphics/sdl.h"
#include "host/graphics/side_by_side.h"
#include "host/graphics/texture.h"

// Private to the host's sources.

namespace Moonpebble
{

/// A video's picture converted to RGB by the processor once, at the very pixels of the screen that it is drawn on, for
/// the frames that show the same picture again: each of them copies it pixel for pixel instead of having the driver
/// convert and filter every pixel once more. It pays where more of the screen moves than the video, so that the frames
/// come more often than its pictures.
class VideoCopy
{
public:
    /// Called as the calls of a frame are made, for the video's first batch, with its picture, whose planes stay valid
    /// until the frame is drawn. True when the batch is to be drawn from the copy, and its vertices then point at it:
    /// the picture stands upright where it stood in the frame before, within the screen, and the frames show each
    /// picture more than once.
    bool Follow(SDL_Renderer& renderer, std::span<SDL_Vertex> vertices, const YuvFrame& picture, glm::ivec2 pictureSize,
                glm::ivec2 screen);
    /// Whether the copy is to be converted again before it is drawn, so that the same calls draw other pixels.
    bool IsStale() const;
    SDL_Texture* Texture() const { return _copy.get(); }
    /// Converts the picture into the copy, if `Follow` gave true and it is stale. Only for a frame that is drawn, so
    /// that the frames that a video's pace leaves out convert nothing.
    void Refresh(SideBySide& sides);
    /// Called for each frame drawn that shows the video, with its picture.
    void NoteDrawn(std::int64_t picture);

    /// Times that a picture has been converted into the copy.
    int Conversions() const { return _conversions; }

private:
    /// Where an upright picture lies: the screen's whole pixels around its vertices, and the texture coordinates along
    /// each axis of the screen, `Origin + Step * position`, held within `Low` and `High`, as a soft edge that reaches
    /// beyond the picture holds them.
    struct Placement
    {
        SDL_Rect Area{};
        Vec2 Origin{}, Step{};
        Vec2 Low{}, High{};

        bool operator==(const Placement& other) const;
    };

    /// None unless the vertices map the picture onto the screen upright and lie within it.
    static std::optional<Placement> Place(std::span<const SDL_Vertex> vertices, glm::ivec2 pictureSize,
                                          glm::ivec2 screen);
    /// Filters the picture at the centre of each pixel of the area, as the driver does, and converts it as SDL's
    /// programs do: RGBA, rows top first, each row that many bytes after the one before.
    static void Convert(const YuvFrame& picture, glm::ivec2 pictureSize, const Placement& placement,
                        std::uint8_t* pixels, int pitch, SideBySide& sides);

    SdlPtr<SDL_Texture> _copy;
    glm::ivec2 _copySize{};
    /// What the video showed in the frame prepared last, and what the copy holds.
    std::optional<Placement> _placement;
    YuvFrame _picture;
    glm::ivec2 _pictureSize{};
    bool _isFollowed = false;
    std::optional<Placement> _converted;
    std::int64_t _convertedPicture = 0;
    /// The picture drawn last, and the frames drawn with it.
    std::optional<std::int64_t> _drawnPicture;
    int _draws = 0;
    int _conversions = 0;
};

}
