#include "host/window/picture_pace.h"

namespace Moonpebble
{

bool PicturePace::IsDue(Renderer::VideoPace pace, Clock::time_point now) const
{
    if (!pace.IsLeading || pace.HasNewPicture || !_lastDrawn)
        return true;
    const Clock::duration pictureTime = PictureTime();
    return (_lastInput && now - *_lastInput <= pictureTime) || now - *_lastDrawn >= pictureTime;
}

void PicturePace::NoteDrawn(Renderer::VideoPace pace, Clock::time_point now)
{
    _lastDrawn = now;
    if (!pace.IsLeading)
        _lastPicture.reset();
    else if (pace.HasNewPicture)
    {
        if (_lastPicture)
            _pictureTime = now - *_lastPicture;
        _lastPicture = now;
    }
}

PicturePace::Clock::duration PicturePace::PictureTime() const
{
    return std::min(_pictureTime.value_or(LONGEST_WAIT), LONGEST_WAIT);
}

}
