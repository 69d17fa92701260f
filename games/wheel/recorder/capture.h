#pragma once

#include "host/audio/audio_clip.h"

// The microphone, in each platform's way.
namespace Moonpebble::inline Pages
{

/// The seconds of a capture.
inline constexpr int MAX_RECORD_TIME = 7;

/// Both give the clip that fills from now on. Linux goes the way of Android.
Result<AudioClipPtr> StartRecordAndroid();
Result<AudioClipPtr> StartRecordiOS();

/// The first seconds of a capture, or all that it has.
AudioClipPtr MakeSubclip(const AudioClip& clip, double seconds);

namespace iPhoneSpeaker
{

/// An iPhone moves its sound to the earpiece while it records.
void ForceToSpeaker();

}

namespace NativeBindings
{

/// Where a parent can give back a permission that was refused. False where there is no such page.
bool OpenSettingsPage();

}

}
