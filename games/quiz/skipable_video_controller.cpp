/*
 * Opens and plays the intro video and reports its end once, with a failure or a missing video
 * treated like a normal finish.
 */
#include "games/quiz/skipable_video_controller.h"

#include "app/audio/audio_manager.h"
#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

void SkipableVideoController::SetVideo(const std::string& videoOnDiskURL)
{
    videoPlayer->Finished.Add(this, &SkipableVideoController::OnFinished);
    videoPlayer->Failed.Add(this, &SkipableVideoController::OnFinished);
    videoPlayer->Open(videoOnDiskURL, false);
}

void SkipableVideoController::Play()
{
    if (videoPlayer->Location.empty())
        return OnFinished();
    AudioManager::Instance()->StopBackground();
    videoPlayer->Play();
}

void SkipableVideoController::Dispose()
{
    videoPlayer->Finished.Remove(this);
    videoPlayer->Failed.Remove(this);
    videoPlayer->Close();
}

void SkipableVideoController::OnFinished()
{
    // Emptied before the handlers run, so a handler that leads here again finds none to call.
    SafeRaise(std::exchange(OnVideoEnded, {}));
}

}
