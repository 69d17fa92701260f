/*
 * Cuts a picture into bands that pass one at a time through a single reused buffer, so a sink must
 * not keep a band's pixels after it returns.
 */
#include "host/graphics/pixels.h"

#include <memory>

namespace Moonpebble
{

bool PassBands(PixelSize size, const std::function<bool(const PixelBand&)>& fill, const BandSink& sink)
{
    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size.BandRows() * size.RowBytes());
    // A picture 8192 wide and 10 high has 3 rows to a band, giving 3, 3, 3 and 1.
    for (int top = 0, rows = 0; (rows = size.BandRows(top)) > 0; top += rows)
    {
        const PixelBand band{top, rows, {buffer.get(), rows * size.RowBytes()}};
        if (!fill(band))
            return false;
        sink(band);
    }
    return true;
}

void PassRows(PixelSize size, ByteView pixels, const BandSink& sink, int top)
{
    const auto copy = [&](const PixelBand& band) {
        std::copy_n(&pixels[(top + band.Top) * size.RowBytes()], band.Pixels.size(), band.Pixels.data());
        return true;
    };
    PassBands({size.Width, size.Height - top}, copy, [&](const PixelBand& band) {
        sink({top + band.Top, band.Rows, band.Pixels});
    });
}

}
