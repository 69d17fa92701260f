#include "host/graphics/mipmaps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Moonpebble::Mipmaps
{
namespace
{

PixelSize Halved(PixelSize size)
{
    return {std::max(size.Width / 2, 1), std::max(size.Height / 2, 1)};
}

/// The mean of a few pixels, each weighed by its opacity.
class Mean
{
public:
    void Add(const std::uint8_t* pixel)
    {
        const std::uint32_t alpha = pixel[3];
        _sums[0] += pixel[0] * alpha;
        _sums[1] += pixel[1] * alpha;
        _sums[2] += pixel[2] * alpha;
        _sums[3] += alpha;
        ++_count;
    }

    void Write(std::uint8_t* out) const
    {
        const std::uint32_t alpha = _sums[3];
        // One division instead of three; the nudge keeps a mean of exactly one half rounding up.
        const double inverse = alpha == 0 ? 0 : 1.0 / alpha;
        for (int channel = 0; channel < 3; ++channel)
            out[channel] = static_cast<std::uint8_t>(_sums[channel] * inverse + (0.5 + 1e-9));
        out[3] = static_cast<std::uint8_t>((alpha + _count / 2) / _count);
    }

private:
    std::array<std::uint32_t, 4> _sums{};
    std::uint32_t _count = 0;
};

/// Makes the smaller level a row at a time from each pair of rows above it, so that the level above need not be
/// whole. An odd side's last pixel joins the last pair.
class Reducer
{
public:
    Reducer(PixelSize from, Bytes& to) : _from(from), _to(Halved(from)), _pixels(to), _rows(3 * from.RowBytes())
    {
        _pixels.resize(_to.RgbaBytes());
    }

    void Add(const PixelBand& band)
    {
        for (int row = 0; row < band.Rows; ++row)
            AddRow(band.Top + row, band.Pixels.data() + row * _from.RowBytes());
    }

private:
    void AddRow(int y, const std::uint8_t* row)
    {
        const int target = std::min(y / 2, _to.Height - 1);
        const bool isLast = y == _from.Height - 1 || (y % 2 == 1 && target < _to.Height - 1);
        if (!isLast)
        {
            std::copy_n(row, _from.RowBytes(), &_rows[_rowsIn++ * _from.RowBytes()]);
            return;
        }
        const std::array<const std::uint8_t*, 3> rows{_rows.data(), _rows.data() + _from.RowBytes(),
                                                      _rows.data() + 2 * _from.RowBytes()};
        std::array<const std::uint8_t*, 3> source{};
        std::copy_n(rows.begin(), _rowsIn, source.begin());
        source[_rowsIn] = row;
        const int count = _rowsIn + 1;
        _rowsIn = 0;

        std::uint8_t* out = &_pixels[target * _to.RowBytes()];
        const int pairs = _from.Width == 1 ? 0 : _to.Width;
        for (int x = 0; x < pairs; ++x, out += 4)
        {
            const int left = 8 * x;
            if (count == 2 && AreOpaque(source[0] + left) && AreOpaque(source[1] + left))
            {
                for (int channel = 0; channel < 3; ++channel)
                    out[channel] =
                        static_cast<std::uint8_t>((source[0][left + channel] + source[0][left + 4 + channel] +
                                                   source[1][left + channel] + source[1][left + 4 + channel] + 2) /
                                                  4);
                out[3] = 0xFF;
                continue;
            }
            if (count == 2 && AreClear(source[0] + left) && AreClear(source[1] + left))
            {
                std::fill_n(out, 4, 0);
                continue;
            }
            Mean mean;
            for (int row = 0; row < count; ++row)
            {
                mean.Add(source[row] + left);
                mean.Add(source[row] + left + 4);
            }
            mean.Write(out);
        }
        if (_from.Width == 1 || _from.Width % 2 == 1)
        {
            // Done again, with the pixel that the last pair leaves over.
            const int last = _from.Width == 1 ? 0 : _to.Width - 1;
            Mean mean;
            for (int row = 0; row < count; ++row)
                for (int column = 2 * last; column < _from.Width; ++column)
                    mean.Add(source[row] + 4 * column);
            mean.Write(&_pixels[target * _to.RowBytes() + 4 * last]);
        }
    }

    static bool AreOpaque(const std::uint8_t* pair) { return (pair[3] & pair[7]) == 0xFF; }
    static bool AreClear(const std::uint8_t* pair) { return (pair[3] | pair[7]) == 0; }

    PixelSize _from;
    PixelSize _to;
    Bytes& _pixels;
    /// The rows of the pair, or three, that is not yet complete.
    Bytes _rows;
    int _rowsIn = 0;
};

}

std::optional<int> LevelFor(float leastShrink, float mostShrink, float bias, std::optional<int> current, int lowest)
{
    // How far from a draw's own level the level that it reads may lie: a quarter past the middle between two.
    constexpr float REACH = 0.75f;
    // A picture that is not shrunk reads the picture, as trilinear filtering does, and none reads below the lowest.
    const auto levelOf = [&](float shrink) {
        return std::clamp(shrink > 0 ? std::log2(shrink) + bias : 0, 0.0f, static_cast<float>(lowest));
    };
    const float least = levelOf(leastShrink), most = levelOf(mostShrink);
    const auto reachesAll = [&](int level) {
        return most - static_cast<float>(level) < REACH && static_cast<float>(level) - least < REACH;
    };
    if (current && *current <= lowest && reachesAll(*current))
        return current;
    const int middle = static_cast<int>(std::lround((least + most) / 2));
    return reachesAll(middle) ? std::optional(middle) : std::nullopt;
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
