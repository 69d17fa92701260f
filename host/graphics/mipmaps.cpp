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
    Reducer(PixelSize from, Bytes& to) : _from(from), _to(Halved(from)), _pixels(to), _sums(5 * _to.Width)
    {
        _pixels.resize(_to.RgbaBytes());
    }

    void Add(const PixelBand& band)
    {
        for (int row = 0; row < band.Rows; ++row)
            AddRow(band.Top + row, band.Pixels.subspan(row * _from.RowBytes(), _from.RowBytes()));
    }

private:
    void AddRow(int y, std::span<const std::uint8_t> row)
    {
        for (int x = 0; x < _from.Width; ++x)
        {
            const std::uint8_t* pixel = &row[4 * x];
            std::uint32_t* sum = &_sums[5 * std::min(x / 2, _to.Width - 1)];
            const std::uint32_t alpha = pixel[3];
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += pixel[channel] * alpha;
            sum[3] += alpha;
            ++sum[4];
        }
        const int target = std::min(y / 2, _to.Height - 1);
        if (y == _from.Height - 1 || (y % 2 == 1 && target < _to.Height - 1))
            WriteRow(target);
    }

    void WriteRow(int target)
    {
        std::uint8_t* out = &_pixels[target * _to.RowBytes()];
        for (int x = 0; x < _to.Width; ++x, out += 4)
        {
            std::uint32_t* sum = &_sums[5 * x];
            const std::uint32_t alpha = sum[3], count = sum[4];
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = static_cast<std::uint8_t>(alpha == 0 ? 0 : (sum[channel] + alpha / 2) / alpha);
            out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
            std::fill_n(sum, 5, 0);
        }
    }

    PixelSize _from;
    PixelSize _to;
    Bytes& _pixels;
    std::vector<std::uint32_t> _sums;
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
