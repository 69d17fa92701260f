#include "games/quiz/skipable_video_controller.h"

#include "app/audio/audio_manager.h"
#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

void SkipableVideoController::SetVideo(const std::string& videoOnDiskURL)
{
    Player->Finished.Add(this, &SkipableVideoController::OnFinished);
    Player->Failed.Add(this, &SkipableVideoController::OnFinished);
    Player->Open(videoOnDiskURL, false);
}

void SkipableVideoController::Play()
{
    if (Player->Location.empty())
        return OnFinished();
    AudioManager::Instance()->StopBackground();
    Player->Play();
}

void SkipableVideoController::Dispose()
{
    Player->Finished.Remove(this);
    Player->Failed.Remove(this);
    Player->Close();
}

void SkipableVideoController::OnFinished()
{
    SafeRaise(std::exchange(OnVideoEnded, {}));
}

}
