#pragma once

#include <algorithm>

namespace Moonpebble
{

/// How long to wait before asking a server that did not answer once more: twice as long after each failure in a row,
/// but never longer than a bound, so that a server that comes back is noticed soon.
class Backoff
{
public:
    constexpr Backoff(double first, double longest) : _first(first), _longest(longest) {}

    /// The wait before the next attempt, after one more failure.
    double Next()
    {
        const double wait = _next == 0 ? _first : std::min(2 * _next, _longest);
        return _next = wait;
    }

    /// The server has answered: its next failure starts from the shortest wait again.
    void Reset() { _next = 0; }

private:
    double _first;
    double _longest;
    double _next = 0;
};

/// The pauses, in seconds, before whatever the app fetches is asked for again after a failure.
inline constexpr double FIRST_RETRY_DELAY = 1;
inline constexpr double LONGEST_RETRY_DELAY = 10;

}
