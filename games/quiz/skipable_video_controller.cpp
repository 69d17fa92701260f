#include "games/quiz/skipable_video_controller.h"

#include "app/audio/audio_manager.h"
#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

void SkipableVideoController::SetVideo(const std::string& videoOnDiskURL)
{
    MediaPlayer->Finished.Add(this, &SkipableVideoController::OnFinished);
    MediaPlayer->Failed.Add(this, &SkipableVideoController::OnFinished);
    MediaPlayer->Open(videoOnDiskURL, false);
}

void SkipableVideoController::Play()
{
    if (MediaPlayer->Location.empty())
        return OnFinished();
    AudioManager::Instance()->StopBackground();
    MediaPlayer->Play();
}

void SkipableVideoController::Dispose()
{
    MediaPlayer->Finished.Remove(this);
    MediaPlayer->Failed.Remove(this);
    MediaPlayer->Close();
}

void SkipableVideoController::OnFinished()
{
    SafeRaise(std::exchange(OnVideoEnded, {}));
}

}
