/*
 * Feeds a sound through one libswresample context, kept while the input's format and encoding stay
 * the same, so that the filter runs on from piece to piece. Both `Append` overloads have `Expect`
 * prepare the context, then `Convert` adds the result behind what `output` already holds.
 */
#include "host/audio/resampler.h"

#include <algorithm>

namespace Moonpebble
{

void Resampler::Append(const AVFrame& frame, std::vector<float>& output)
{
    if (Expect({frame.ch_layout.nb_channels, frame.sample_rate}, static_cast<AVSampleFormat>(frame.format)))
        Convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples, output);
}

void Resampler::Append(std::span<const float> samples, SoundFormat format, std::vector<float>& output)
{
    const auto* plane = reinterpret_cast<const std::uint8_t*>(samples.data());
    if (Expect(format, AV_SAMPLE_FMT_FLT))
        Convert(&plane, static_cast<int>(samples.size()) / format.Channels, output);
}

void Resampler::Flush(std::vector<float>& output)
{
    if (_context)
        Convert(nullptr, 0, output);
    // A context that was told its input is over is not fed again; the next `Expect` builds a new
    // one.
    _context.reset();
}

bool Resampler::Expect(SoundFormat format, AVSampleFormat encoding)
{
    if (_context && format == _source && encoding == _encoding)
        return true;
    _context.reset();
    if (!format.IsPlayable())
        return false;
    _source = format;
    _encoding = encoding;

    AVChannelLayout from, to;
    av_channel_layout_default(&from, _source.Channels);
    av_channel_layout_default(&to, _target.Channels);
    SwrContext* context = nullptr;
    if (swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_FLT, _target.Frequency, &from, encoding, _source.Frequency, 0,
                            nullptr) < 0)
        return false;
    _context.reset(context);

    // By default a mono sound would reach each loudspeaker 3 dB quieter.
    constexpr double MONO_TO_BOTH[] = {1, 1};
    if (_source.Channels == 1 && _target.Channels == 2)
        swr_set_matrix(context, MONO_TO_BOTH, 1);

    // The matrix has to be set before this call, which fixes the conversion.
    if (swr_init(context) < 0)
        _context.reset();
    return _context != nullptr;
}

void Resampler::Convert(const std::uint8_t** planes, int frames, std::vector<float>& output)
{
    const std::size_t start = output.size();
    // This is an upper bound, so `output` grows to it first and is then cut to the frames written.
    // An error counts as none and leaves `output` as long as it was.
    const int room = std::max(swr_get_out_samples(_context.get(), frames), 1);
    output.resize(start + static_cast<std::size_t>(room) * _target.Channels);
    auto* destination = reinterpret_cast<std::uint8_t*>(output.data() + start);
    const int written = std::max(swr_convert(_context.get(), &destination, room, planes, frames), 0);
    output.resize(start + static_cast<std::size_t>(written) * _target.Channels);
}

}
