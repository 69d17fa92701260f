#pragma once

#include <vector>

#include "host/core/result.h"
#include "host/graphics/pixels.h"

/// The smaller copies of a picture that filtering reads where it is shrunk. Each level halves the one above it,
/// rounding down, until both sides are one pixel; a pixel of a level is the mean of the two by two pixels above it,
/// or of three where the side above is odd, weighed by their opacity so that clear pixels leave no dark fringes.
namespace Moonpebble::Mipmaps
{

/// Of the levels below the picture, largest first. None for a single pixel.
std::vector<PixelSize> Sizes(PixelSize size);

/// Plain pixels of every level below the picture, which `produce` hands over in bands.
Result<std::vector<Bytes>> Make(PixelSize size, const std::function<Result<>(const BandSink&)>& produce);

}
