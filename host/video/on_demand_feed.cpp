/*
 * Plays a video whose source has to be complete before it is opened. Poll opens the reader and
 * reports starvation until then; PictureAt then decodes forward to the position asked for. It
 * keeps two pictures, the one shown and the one decoded after it, so it knows when to change.
 */
#include "host/video/picture_reader.h"
#include "host/video/video_feed.h"

namespace Moonpebble
{
namespace
{

class OnDemandFeed final : public VideoFeed
{
public:
    explicit OnDemandFeed(std::shared_ptr<VideoSource> source) : _source(std::move(source)) {}

    Result<Status> Poll(double) override
    {
        if (!_reader && _source->IsComplete())
        {
            if (auto opened = Open(); !opened)
                return Failure{opened.Error()};
        }
        if (!_reader)
            return Status{.IsStarved = true};
        return Status{.Info = _reader->Info(), .IsReady = true};
    }

    // Nothing to do: PictureAt notices jumps from the positions it is given.
    void Seek(double, bool) override {}

    std::optional<YuvFrame> PictureAt(double position) override
    {
        if (!_reader)
            return std::nullopt;

        // Seeks when going back, or when a key frame lies beyond the next picture, which saves
        // decoding all those between. Once _next is null, only going back seeks, so the last
        // picture stays.
        if (position < _position || (_next && _reader->KeyFrameBefore(position) > _next->Time))
        {
            _reader->Seek(position);
            DecodeNext();
            if (_next)
                _shown = _next;
        }
        _position = position;
        // With pictures at 0, 0.04 and 0.08, position 0.05 shows the second and holds the third in
        // _next.
        while (_next && _next->IsDueAt(position))
        {
            _shown = _next;
            DecodeNext();
        }
        return _shown->View();
    }

private:
    Result<> Open()
    {
        auto reader = PictureReader::Open(_source);
        if (!reader)
            return Failure{reader.Error()};
        const Result<PicturePtr> first = reader->Next();
        if (!first || !*first)
            return Failure{first ? "The video has no pictures" : first.Error()};
        _shown = _next = *first;
        // Set last, so a failed opening leaves no reader, and wherever there is a reader _shown is
        // not null.
        _reader = *std::move(reader);
        return {};
    }

    /// Damage found here only freezes the picture: what happens must not depend on which frames are drawn.
    void DecodeNext() { _next = _reader->Next().ValueOr(nullptr); }

    std::shared_ptr<VideoSource> _source;
    std::optional<PictureReader> _reader;
    PicturePtr _shown;
    PicturePtr _next;
    double _position = 0;
};

}

std::unique_ptr<VideoFeed> MakeOnDemandFeed(std::shared_ptr<VideoSource> source)
{
    return std::make_unique<OnDemandFeed>(std::move(source));
}

}
