#pragma once

#include "host/core/bytes.h"
#include "host/core/result.h"

namespace Moonpebble
{

struct PixelSize
{
    int Width = 0;
    int Height = 0;

    /// Whether a texture may be this large.
    bool IsSupported() const;
    std::size_t RgbaBytes() const { return std::size_t{4} * Width * Height; }
    bool operator==(const PixelSize&) const = default;
};

bool IsPng(ByteView file);

/// The size that a PNG or JPEG file declares. Fails for other files, cut-off ones and unsupported sizes.
Result<PixelSize> MeasureImage(ByteView file);

/// The RGBA pixels of a PNG or JPEG file, rows top first.
Result<Bytes> DecodeImage(ByteView file);

Result<Bytes> EncodePng(PixelSize size, ByteView rgba);

}
