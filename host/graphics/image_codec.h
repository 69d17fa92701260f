#pragma once

#include "host/core/result.h"
#include "host/graphics/pixels.h"

namespace Moonpebble
{

bool IsPng(ByteView file);

/// The size that a PNG or JPEG file declares. Fails for other files, cut-off ones and unsupported sizes.
Result<PixelSize> MeasureImage(ByteView file);

/// Whether a file that has been measured is of a kind that cannot hold transparency.
bool IsOpaqueImage(ByteView file);

/// Decodes a PNG or JPEG file. One that proves corrupt may have given some bands by then.
Result<> DecodeImage(ByteView file, const BandSink& sink);

Result<Bytes> EncodePng(PixelSize size, ByteView rgba);

}
