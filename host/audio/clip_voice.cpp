/*
 * Draws a clip through its reader and the resampler in blocks until the mixer's request is
 * covered. What a block yields beyond that waits in `_converted` for the next call.
 */
#include "host/audio/clip_voice.h"

#include <algorithm>

namespace Moonpebble
{
namespace
{

constexpr std::size_t BLOCK_FRAMES = 1024;

}

ClipVoice::ClipVoice(AudioClipPtr clip, bool loop) : _clip(std::move(clip)), _loop(loop)
{
    // A looping clip without frames would hold `Render` in its loop forever, since `ConvertMore`
    // would add nothing and still return true.
    IsFinished = _clip->Frames() == 0 || !_clip->Format().IsPlayable();
}

void ClipVoice::Render(std::span<float> output)
{
    bool hasMore = true;
    while (hasMore && _converted.size() < output.size())
        hasMore = ConvertMore();

    const std::size_t count = std::min(output.size(), _converted.size());
    std::copy_n(_converted.begin(), count, output.begin());
    _converted.erase(_converted.begin(), _converted.begin() + count);
    if (!hasMore && _converted.empty())
        IsFinished = true;
}

void ClipVoice::Skip(double seconds)
{
    _skipped += seconds;
    if (!_loop && _skipped >= _clip->Length())
        IsFinished = true;
}

bool ClipVoice::ConvertMore()
{
    if (_framesRead == _clip->Frames())
    {
        if (!_loop)
        {
            _resampler.Flush(_converted);
            return false;
        }
        // There is no flush here: the resampler's filter runs on from the last block into the
        // first, which keeps the seam inaudible.
        _framesRead = 0;
    }
    if (_framesRead == 0)
        _reader = _clip->ReadFrom(0);

    const std::size_t frames = std::min(BLOCK_FRAMES, _clip->Frames() - _framesRead);
    _block.resize(frames * _clip->Channels());
    _reader(_block);
    _framesRead += frames;
    _resampler.Append(_block, _clip->Format(), _converted);
    return true;
}

}
