#pragma once

#include "app/pages/page.h"
#include "host/ui/ui.h"
#include "host/video/video_player.h"

namespace Moonpebble::inline Pages
{

/// Plays the quiz's intro. What its skip button does is the owner's business.
class SkipableVideoController : public Component, public ISetVideo
{
public:
    Ref<Button> BtnSkip;
    Ref<VideoPlayer> videoPlayer;
    /// Each handler is called at most once. A video that cannot be played counts as ended.
    Event<> OnVideoEnded;

    void SetVideo(const std::string& videoOnDiskURL) override;
    /// Stops the music.
    void Play();
    /// Reports no end from now on.
    void Dispose();

private:
    void OnFinished();
};

Ref<SkipableVideoController> BuildSkipableVideo(Builder root);

}
