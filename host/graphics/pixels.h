#pragma once

#include <algorithm>
#include <functional>

#include "host/core/bytes.h"

namespace Moonpebble
{

/// Pixels are 8-bit RGBA with straight alpha, rows top first.
struct PixelSize
{
    static constexpr int MAX_SIDE = 8192;
    static constexpr int MAX_PIXELS = 32 << 20;
    static constexpr std::size_t MAX_BAND_BYTES = 96 << 10;

    int Width = 0;
    int Height = 0;

    /// Whether a texture may be this large.
    bool IsSupported() const
    {
        return Width > 0 && Height > 0 && Width <= MAX_SIDE && Height <= MAX_SIDE && Width * Height <= MAX_PIXELS;
    }

    std::size_t RowBytes() const { return std::size_t{4} * Width; }
    std::size_t RgbaBytes() const { return RowBytes() * Height; }
    /// Of the band that begins at that row. The first is the largest.
    int BandRows(int top = 0) const { return std::min(static_cast<int>(MAX_BAND_BYTES / RowBytes()), Height - top); }
    bool operator==(const PixelSize&) const = default;
};

/// A few whole rows of a picture, which the receiver may overwrite. Pictures travel in bands so that they stay in the
/// processor's cache, and no megabytes of fresh memory are touched for pixels that are only passing through.
struct PixelBand
{
    int Top = 0;
    int Rows = 0;
    std::span<std::uint8_t> Pixels;
};

using BandSink = std::function<void(const PixelBand&)>;

/// Has `fill` make each band and hands it to the sink. False as soon as `fill` is.
bool PassBands(PixelSize size, const std::function<bool(const PixelBand&)>& fill, const BandSink& sink);

/// Hands on a copy of plain pixels, from row `top` on.
void PassRows(PixelSize size, ByteView pixels, const BandSink& sink, int top = 0);

}
