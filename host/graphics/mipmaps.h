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

/// The one level from which a picture whose edges are shrunk by that factor (texels per pixel) is drawn, bilinearly:
/// the one that trilinear filtering, sharpened by `bias` (negative), would lean on most. Once a level is in use it is
/// kept until the factor is well past the middle between two levels, so that a picture that grows and shrinks a
/// little, as one that pulses, does not jump between two.
int LevelFor(float shrink, float bias, std::optional<int> current, int lowest);

/// Plain pixels of every level below the picture, which `produce` hands over in bands.
Result<std::vector<Bytes>> Make(PixelSize size, const std::function<Result<>(const BandSink&)>& produce);

}
