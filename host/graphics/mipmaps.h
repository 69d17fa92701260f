#pragma once

#include <optional>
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

/// The one level from which the draws of a picture that shrink it by factors in that range (texels per pixel) read it,
/// bilinearly: the nearest, for each of them, to the one that trilinear filtering sharpened by `bias` (negative) would
/// read. None when they are too far apart to share one, and each pixel should read between two levels. The level in
/// use is kept until a draw is well past the middle between two levels, so that a picture that grows and shrinks a
/// little, as one that pulses, does not jump between two.
std::optional<int> LevelFor(float leastShrink, float mostShrink, float bias, std::optional<int> current, int lowest);

/// Plain pixels of every level below the picture, which `produce` hands over in bands.
Result<std::vector<Bytes>> Make(PixelSize size, const std::function<Result<>(const BandSink&)>& produce);

}
