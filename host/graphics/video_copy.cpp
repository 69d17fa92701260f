#include "host/graphics/video_copy.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Moonpebble
{
namespace
{

/// What each byte of the filtered planes adds to each channel, in bytes, as SDL's programs that draw a planar picture
/// convert it, each channel a sum over the planes' values less an offset. Luma counts alike in every channel.
struct Conversion
{
    explicit Conversion(glm::ivec2 pictureSize)
    {
        glm::vec3 offset{-0.0627451017f, -0.501960814f, -0.501960814f};
        float luma = 1.1644f;
        // Of red from V, green from U and V, and blue from U.
        glm::vec4 chroma{1.596f, -0.3918f, -0.813f, 2.0172f};
        switch (SDL_GetYUVConversionModeForResolution(pictureSize.x, pictureSize.y))
        {
        case SDL_YUV_CONVERSION_JPEG:
            offset.x = 0;
            luma = 1;
            chroma = {1.402f, -0.3441f, -0.7141f, 1.772f};
            break;
        case SDL_YUV_CONVERSION_BT709: chroma = {1.7927f, -0.2132f, -0.5329f, 2.1124f}; break;
        default: break;
        }
        for (int value = 0; value < 256; ++value)
        {
            const glm::vec3 shifted = glm::vec3(static_cast<float>(value) / 255) + offset;
            // Half a byte, so that the sum rounds.
            Luma[value] = 255 * luma * shifted.x + 0.5f;
            RedFromV[value] = 255 * chroma.x * shifted.z;
            GreenFromU[value] = 255 * chroma.y * shifted.y;
            GreenFromV[value] = 255 * chroma.z * shifted.z;
            BlueFromU[value] = 255 * chroma.w * shifted.y;
        }
    }

    static std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 255.0f)); }

    std::array<float, 256> Luma{}, RedFromV{}, GreenFromU{}, GreenFromV{}, BlueFromU{};
};

/// Where linear filtering reads along one axis: two texels and the weight of the second, in 256ths.
struct Tap
{
    int First = 0;
    int Second = 0;
    int Weight = 0;
};

/// For the centre of each pixel from `from` on, in a plane of that many texels, the coordinates held within the bounds.
std::vector<Tap> TapsAlong(int pixels, int from, float origin, float step, float low, float high, int texels)
{
    std::vector<Tap> taps(pixels);
    for (int i = 0; i < pixels; ++i)
    {
        const float coordinate = std::clamp(origin + step * (static_cast<float>(from + i) + 0.5f), low, high);
        const float texel = coordinate * static_cast<float>(texels) - 0.5f;
        const float first = std::floor(texel);
        const int at = static_cast<int>(first);
        taps[i] = {std::clamp(at, 0, texels - 1), std::clamp(at + 1, 0, texels - 1),
                   static_cast<int>(std::lround((texel - first) * 256))};
    }
    return taps;
}

/// Across, then down, each step rounded to a byte, as the driver filters.
[[gnu::always_inline]] inline int Filter(const std::uint8_t* top, const std::uint8_t* bottom, const Tap& across,
                                         int down)
{
    const auto mix = [](int a, int b, int weight) { return a + (((b - a) * weight + 128) >> 8); };
    return mix(mix(top[across.First], top[across.Second], across.Weight),
               mix(bottom[across.First], bottom[across.Second], across.Weight), down);
}

/// One row of the screen's pixels, from the rows of the planes that it reads.
void ConvertRow(const YuvFrame& picture, const Conversion& conversion, std::span<const Tap> lumaColumns,
                std::span<const Tap> chromaColumns, const Tap& lumaRow, const Tap& chromaRow, int width,
                std::uint8_t* out)
{
    const auto line = [&](int plane, int texelRow) {
        return picture.Planes[plane] + texelRow * picture.Pitches[plane];
    };
    const std::uint8_t *yTop = line(0, lumaRow.First), *yBottom = line(0, lumaRow.Second);
    const std::uint8_t *uTop = line(1, chromaRow.First), *uBottom = line(1, chromaRow.Second);
    const std::uint8_t *vTop = line(2, chromaRow.First), *vBottom = line(2, chromaRow.Second);
    for (int column = 0; column < width; ++column, out += 4)
    {
        const Tap &across = lumaColumns[column], &chromaAcross = chromaColumns[column];
        const float luma = conversion.Luma[Filter(yTop, yBottom, across, lumaRow.Weight)];
        const int u = Filter(uTop, uBottom, chromaAcross, chromaRow.Weight);
        const int v = Filter(vTop, vBottom, chromaAcross, chromaRow.Weight);
        out[0] = Conversion::Byte(luma + conversion.RedFromV[v]);
        out[1] = Conversion::Byte(luma + conversion.GreenFromU[u] + conversion.GreenFromV[v]);
        out[2] = Conversion::Byte(luma + conversion.BlueFromU[u]);
        out[3] = 0xFF;
    }
}

}

bool VideoCopy::Placement::operator==(const Placement& other) const
{
    return SDL_RectEquals(&Area, &other.Area) && Origin == other.Origin && Step == other.Step && Low == other.Low &&
           High == other.High;
}

std::optional<VideoCopy::Placement> VideoCopy::Place(std::span<const SDL_Vertex> vertices, glm::ivec2 pictureSize,
                                                     glm::ivec2 screen)
{
    // Farther off than this, a texture coordinate would land on another part of a texel.
    constexpr float MOST_TEXELS_OFF = 0.01f;
    if (vertices.empty())
        return std::nullopt;
    const auto at = [](const SDL_Vertex& vertex) { return Vec2(vertex.position.x, vertex.position.y); };
    const auto uv = [](const SDL_Vertex& vertex) { return Vec2(vertex.tex_coord.x, vertex.tex_coord.y); };

    Placement placement{.Low = uv(vertices.front()), .High = uv(vertices.front())};
    Vec2 low = at(vertices.front()), high = low;
    for (const SDL_Vertex& vertex : vertices)
    {
        low = glm::min(low, at(vertex));
        high = glm::max(high, at(vertex));
        placement.Low = glm::min(placement.Low, uv(vertex));
        placement.High = glm::max(placement.High, uv(vertex));
    }
    const glm::ivec2 min = glm::floor(low), max = glm::ceil(high);
    if (min.x < 0 || min.y < 0 || max.x > screen.x || max.y > screen.y || min.x >= max.x || min.y >= max.y)
        return std::nullopt;
    placement.Area = {min.x, min.y, max.x - min.x, max.y - min.y};

    // Each axis runs between the vertices furthest apart whose coordinates are not held at a bound, or else between
    // those at the bounds, as a plain rectangle's are.
    const Vec2 texels = pictureSize;
    for (int axis = 0; axis < 2; ++axis)
    {
        const SDL_Vertex *lowest = nullptr, *highest = nullptr;
        for (const bool mayBeHeld : {false, true})
        {
            for (const SDL_Vertex& vertex : vertices)
            {
                const float coordinate = uv(vertex)[axis];
                if (!mayBeHeld && (coordinate <= placement.Low[axis] || coordinate >= placement.High[axis]))
                    continue;
                if (!lowest || at(vertex)[axis] < at(*lowest)[axis])
                    lowest = &vertex;
                if (!highest || at(vertex)[axis] > at(*highest)[axis])
                    highest = &vertex;
            }
            if (lowest && at(*highest)[axis] - at(*lowest)[axis] >= 1)
                break;
            lowest = highest = nullptr;
        }
        if (!lowest)
            return std::nullopt;
        placement.Step[axis] = (uv(*highest)[axis] - uv(*lowest)[axis]) / (at(*highest)[axis] - at(*lowest)[axis]);
        placement.Origin[axis] = uv(*lowest)[axis] - placement.Step[axis] * at(*lowest)[axis];
    }
    const bool isUpright = std::ranges::all_of(vertices, [&](const SDL_Vertex& vertex) {
        const Vec2 mapped = glm::clamp(placement.Origin + placement.Step * at(vertex), placement.Low, placement.High);
        const Vec2 off = glm::abs(mapped - uv(vertex)) * texels;
        return off.x <= MOST_TEXELS_OFF && off.y <= MOST_TEXELS_OFF;
    });
    return isUpright ? std::optional(placement) : std::nullopt;
}

void VideoCopy::Convert(const YuvFrame& picture, glm::ivec2 pictureSize, const Placement& placement,
                        std::uint8_t* pixels, int pitch, SideBySide& sides)
{
    const SDL_Rect& area = placement.Area;
    const glm::ivec2 chroma = (pictureSize + 1) / 2;
    const auto taps = [&](int axis, int texels) {
        return TapsAlong(axis == 0 ? area.w : area.h, axis == 0 ? area.x : area.y, placement.Origin[axis],
                         placement.Step[axis], placement.Low[axis], placement.High[axis], texels);
    };
    const std::vector<Tap> lumaColumns = taps(0, pictureSize.x), lumaRows = taps(1, pictureSize.y),
                           chromaColumns = taps(0, chroma.x), chromaRows = taps(1, chroma.y);
    const Conversion conversion(pictureSize);

    const auto convertRows = [&](int from, int to) {
        for (int row = from; row < to; ++row)
            ConvertRow(picture, conversion, lumaColumns, chromaColumns, lumaRows[row], chromaRows[row], area.w,
                       pixels + static_cast<std::ptrdiff_t>(row) * pitch);
    };
    // The frame waits for the picture, and the driver's threads wait for the frame: bands of rows are converted side
    // by side.
    const int bands = sides.Parts();
    sides.Run([&](int band) { convertRows(area.h * band / bands, area.h * (band + 1) / bands); });
}

bool VideoCopy::Follow(SDL_Renderer& renderer, std::span<SDL_Vertex> vertices, const YuvFrame& picture,
                       glm::ivec2 pictureSize, glm::ivec2 screen)
{
    std::optional<Placement> placement = Place(vertices, pictureSize, screen);
    const bool isSteady = placement && _placement && *placement == *_placement;
    _placement = placement;
    _picture = picture;
    _pictureSize = pictureSize;
    _isFollowed = false;
    // A picture that comes with every frame drawn would be converted and then copied once.
    const bool isShownAgain = _drawnPicture == picture.Serial || _draws >= 2;
    if (!isSteady || !isShownAgain)
        return false;

    const SDL_Rect& area = placement->Area;
    if (!_copy || _copySize != glm::ivec2(area.w, area.h))
    {
        _converted.reset();
        _copySize = {area.w, area.h};
        _copy.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, area.w, area.h));
        if (!_copy)
            return false;
        SDL_SetTextureScaleMode(_copy.get(), SDL_ScaleModeNearest);
    }
    // The centre of each pixel falls on the centre of its texel.
    for (SDL_Vertex& vertex : vertices)
        vertex.tex_coord = {(vertex.position.x - static_cast<float>(area.x)) / static_cast<float>(area.w),
                            (vertex.position.y - static_cast<float>(area.y)) / static_cast<float>(area.h)};
    return _isFollowed = true;
}

bool VideoCopy::IsStale() const
{
    return !_converted || *_converted != *_placement || _convertedPicture != _picture.Serial;
}

void VideoCopy::Refresh(SideBySide& sides)
{
    if (!_isFollowed || !IsStale())
        return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_copy.get(), nullptr, &pixels, &pitch) != 0)
        return;
    Convert(_picture, _pictureSize, *_placement, static_cast<std::uint8_t*>(pixels), pitch, sides);
    SDL_UnlockTexture(_copy.get());
    _converted = _placement;
    _convertedPicture = _picture.Serial;
    ++_conversions;
}

void VideoCopy::NoteDrawn(std::int64_t picture)
{
    if (std::exchange(_drawnPicture, picture) != picture)
        _draws = 0;
    ++_draws;
}

}
