/*
 * Decides whether a changed frame is drawn now or held for the video's next picture. NoteDrawn
 * records the times between a leading video's pictures, and IsDue measures the last input and the
 * last frame against the longest of them.
 */
#include "host/window/picture_pace.h"

#include <algorithm>

namespace Moonpebble
{

bool PicturePace::IsDue(Renderer::VideoPace pace, Clock::time_point now) const
{
    if (!pace.IsLeading || pace.HasNewPicture || !_lastDrawn || !_lastPicture)
        return true;
    const Clock::duration pictureTime = PictureTime();
    // Its pictures have stopped, as when it is paused or has ended, and it leads no more.
    if (now - *_lastPicture > 2 * pictureTime)
        return true;
    return (_lastInput && now - *_lastInput <= pictureTime) || now - *_lastDrawn >= pictureTime;
}

void PicturePace::NoteDrawn(Renderer::VideoPace pace, Clock::time_point now)
{
    _lastDrawn = now;
    if (!pace.IsLeading)
    {
        // Otherwise the next video's first step would be measured from this one's last picture.
        _lastPicture.reset();
        _pictureTimes = {};
    }
    else if (pace.HasNewPicture)
    {
        if (_lastPicture)
        {
            std::shift_right(_pictureTimes.begin(), _pictureTimes.end(), 1);
            _pictureTimes.front() = now - *_lastPicture;
        }
        _lastPicture = now;
    }
}

PicturePace::Clock::duration PicturePace::PictureTime() const
{
    const Clock::duration longest = std::ranges::max(_pictureTimes);
    // A longest step of 40 ms is used as it is, and one of 250 ms is cut to 100.
    return longest == Clock::duration::zero() ? LONGEST_WAIT : std::min(longest, LONGEST_WAIT);
}

}
