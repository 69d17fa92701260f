#pragma once

#include "scenes/application.h"

/// Each probe runs in a process of its own, and reports its readings. Times are in milliseconds, memory in megabytes.
namespace Moonpebble::Bench
{

/// Makes the returning user, and fills the cache as a first visit does.
void FirstVisit(const AppOptions& options);
void Launching(const AppOptions& options);
void Frames(const AppOptions& options);
void PageLoading(const AppOptions& options);
void Playback(const AppOptions& options);
/// At rest on the home page, without input.
void IdleHome(const AppOptions& options);
void Soak(const AppOptions& options);

// The floors that do without the app.

void BareWindow(const AppOptions& options);
void BarePlayback(const AppOptions& options);
/// A window that presents one full-screen picture at the app's frame rate.
void BareIdle(const AppOptions& options);

/// Seconds at rest before, and then while, the processor time is counted.
inline constexpr double IDLE_SETTLING = 1;
inline constexpr double IDLE_SPAN = 3;

/// The episode whose playback is measured, and the stretch of it, in seconds.
namespace Episode
{
inline constexpr char PAGE[] = "Video_TheLittleBand";
inline constexpr char FILE_NAME[] = "the_little_band_T.mp4";
inline constexpr double FROM = 1;
inline constexpr double TO = 3;
}

}
