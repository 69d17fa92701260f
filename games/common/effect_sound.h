#pragma once

#include "app/audio/audio_manager.h"

namespace Moonpebble::inline Pages
{

/// A sound that never arrived plays nothing.
inline void PlayEffect(const AudioClipPtr& clip)
{
    if (clip)
        AudioManager::Instance()->PlaySound(clip, Model::SoundType::EFFECTS);
}

}
