#pragma once

#include "host/core/result.h"
#include "host/graphics/pixels.h"

/// A picture as one LZ4 block for each band, which unpacks some ten times faster than a PNG file decodes:
///
///     checksum of the rest (8 bytes), 1 if no pixel lets anything through (1 byte), then for each band its block's
///     length (4 bytes) and the block. Numbers are little-endian.
namespace Moonpebble::PackedPixels
{

/// `produce` hands every band to the sink that it is given.
Result<Bytes> Pack(PixelSize size, const std::function<Result<>(const BandSink&)>& produce);
Result<> Unpack(PixelSize size, ByteView packed, const BandSink& sink);

/// Whether these are the very bytes that were packed for a picture of that size. Much quicker than unpacking.
bool IsIntact(PixelSize size, ByteView packed);
bool IsOpaque(ByteView packed);

}
