#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "host/graphics/renderer.h"

// Private to the host's sources.

namespace Moonpebble
{

/// While a video that fills most of the screen plays, the frames follow its pictures. A change that its picture does
/// not bring, such as its controls fading or its slider moving on, waits for the next picture; it is drawn at once
/// when the child has touched the screen or a key within a picture's time, and at the latest once a picture's time
/// has passed without one. Once its pictures have stopped for two pictures' time, as when it is paused or has ended,
/// every change is drawn at once again.
class PicturePace
{
public:
    using Clock = std::chrono::steady_clock;

    /// The longest that a change waits, before the video's pace is known.
    static constexpr Clock::duration LONGEST_WAIT = std::chrono::milliseconds(100);

    void NoteInput(Clock::time_point now) { _lastInput = now; }
    /// Whether a frame that differs from the last one drawn is to be drawn now.
    bool IsDue(Renderer::VideoPace pace, Clock::time_point now) const;
    /// Called for each frame drawn.
    void NoteDrawn(Renderer::VideoPace pace, Clock::time_point now);

private:
    /// The longest of the times between its last few pictures, within reason: a screen's frames split a video's
    /// steady pace into uneven steps, such as 25 pictures a second into 3, 2, 3, 2 and 2 frames at 60.
    Clock::duration PictureTime() const;

    std::optional<Clock::time_point> _lastInput;
    std::optional<Clock::time_point> _lastDrawn;
    std::optional<Clock::time_point> _lastPicture;
    /// The latest first.
    std::array<Clock::duration, 4> _pictureTimes{};
};

}
