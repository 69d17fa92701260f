#include "host/graphics/mipmaps.h"

namespace Moonpebble::Mipmaps
{
namespace
{

PixelSize Halved(PixelSize size)
{
    return {std::max(size.Width / 2, 1), std::max(size.Height / 2, 1)};
}

/// Sums the pixels above each pixel of the smaller level, a row at a time, and writes that row when its last source
/// row is in, so that the level above need not be whole.
class Reducer
{
public:
    Reducer(PixelSize from, Bytes& to) : _from(from), _to(Halved(from)), _pixels(to), _sums(4 * _to.Width)
    {
        _pixels.resize(_to.RgbaBytes());
    }

    void Add(const PixelBand& band)
    {
        for (int row = 0; row < band.Rows; ++row)
            AddRow(band.Top + row, band.Pixels.data() + row * _from.RowBytes());
    }

private:
    static void AddPixel(std::uint32_t* sum, const std::uint8_t* pixel)
    {
        const std::uint32_t alpha = pixel[3];
        sum[0] += pixel[0] * alpha;
        sum[1] += pixel[1] * alpha;
        sum[2] += pixel[2] * alpha;
        sum[3] += alpha;
    }

    void AddRow(int y, const std::uint8_t* row)
    {
        std::uint32_t* sum = _sums.data();
        if (_from.Width == 1)
            AddPixel(sum, row);
        else
            for (int x = 0; x < _to.Width; ++x, sum += 4, row += 8)
            {
                AddPixel(sum, row);
                AddPixel(sum, row + 4);
            }
        // An odd side's last pixel joins the last pair.
        if (_from.Width > 1 && _from.Width % 2 == 1)
            AddPixel(sum - 4, row);
        ++_rowsIn;

        const int target = std::min(y / 2, _to.Height - 1);
        if (y == _from.Height - 1 || (y % 2 == 1 && target < _to.Height - 1))
            WriteRow(target);
    }

    void WriteRow(int target)
    {
        std::uint8_t* out = &_pixels[target * _to.RowBytes()];
        std::uint32_t* sum = _sums.data();
        const int columns = std::min(_from.Width, 2);
        for (int x = 0; x < _to.Width; ++x, out += 4, sum += 4)
        {
            const bool isWide = x == _to.Width - 1 && _from.Width > 1 && _from.Width % 2 == 1;
            const std::uint32_t alpha = sum[3], count = (isWide ? 3 : columns) * _rowsIn;
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = static_cast<std::uint8_t>(alpha == 0 ? 0 : (sum[channel] + alpha / 2) / alpha);
            out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
        }
        std::ranges::fill(_sums, 0);
        _rowsIn = 0;
    }

    PixelSize _from;
    PixelSize _to;
    Bytes& _pixels;
    std::vector<std::uint32_t> _sums;
    int _rowsIn = 0;
};

}

std::vector<PixelSize> Sizes(PixelSize size)
{
    std::vector<PixelSize> sizes;
    while (size.Width > 1 || size.Height > 1)
        sizes.push_back(size = Halved(size));
    return sizes;
}

Result<std::vector<Bytes>> Make(PixelSize size, const std::function<Result<>(const BandSink&)>& produce)
{
    const std::vector<PixelSize> sizes = Sizes(size);
    std::vector<Bytes> levels(sizes.size());
    if (levels.empty())
        return levels;
    Reducer first(size, levels[0]);
    if (const Result<> produced = produce([&](const PixelBand& band) { first.Add(band); }); !produced)
        return Failure{produced.Error()};
    for (std::size_t level = 1; level < levels.size(); ++level)
    {
        Reducer next(sizes[level - 1], levels[level]);
        PassRows(sizes[level - 1], levels[level - 1], [&](const PixelBand& band) { next.Add(band); });
    }
    return levels;
}

}
