/*
 * Lets any thread cut short the main thread's sleep through one shared alarm. A ring is
 * remembered, so one that comes before the sleep ends it at once.
 */
#include "host/core/frame_gap.h"

#include <condition_variable>
#include <mutex>

namespace Moonpebble::FrameGap
{
namespace
{

struct Alarm
{
    std::mutex Mutex;
    std::condition_variable Rung;
    bool IsRung = false;
};

Alarm& TheAlarm()
{
    static Alarm alarm;
    return alarm;
}

}

void Wake()
{
    Alarm& alarm = TheAlarm();
    {
        const std::scoped_lock lock(alarm.Mutex);
        alarm.IsRung = true;
    }
    alarm.Rung.notify_one();
}

bool SleepUntil(std::chrono::steady_clock::time_point until)
{
    Alarm& alarm = TheAlarm();
    std::unique_lock lock(alarm.Mutex);
    alarm.Rung.wait_until(lock, until, [&] { return alarm.IsRung; });
    // Resetting under the lock makes several rings before this point count as one.
    return std::exchange(alarm.IsRung, false);
}

}
