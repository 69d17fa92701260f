/*
 * Holds a lock on the loading screen from Show until the video moves, and treats the video's end
 * and its failure alike, by closing the pop-up.
 */
#include "content/video/video_popup_view.h"

#include "app/audio/audio_system.h"
#include "app/ioc_container.h"
#include "app/loading/loading_screen.h"
#include "content/video/main_video_player_contoller.h"

namespace Moonpebble::inline Pages
{

void VideoPopupView::Show()
{
    MoonPebblePopUpViewBase::Show();
    IocContainer::Instance()->LoadingScreen->LockShow(this);
    Player->Initialize(Model()->Url);
    ListenToPlayer(true);
    IocContainer::Instance()->Audio->StopMusic();
}

void VideoPopupView::Hide()
{
    MoonPebblePopUpViewBase::Hide();
    ListenToPlayer(false);
    // A pop-up closed before the video moved still holds the lock, so it is released here too.
    IocContainer::Instance()->LoadingScreen->LockHide(this);
    Player->Dispose();
    Closed.Raise();
}

void VideoPopupView::ListenToPlayer(bool listens)
{
    Player->OnVideoFrameReady.Subscribe(listens, this, &VideoPopupView::OnVideoStarted);
    Player->videoPlayer->Finished.Subscribe(listens, this, &VideoPopupView::OnVideoOver);
    // The loading screen would cover the close button for good.
    Player->videoPlayer->Failed.Subscribe(listens, this, &VideoPopupView::OnVideoOver);
}

void VideoPopupView::OnVideoStarted()
{
    // Runs in every frame that moves on, so releasing a lock already gone must do no harm.
    IocContainer::Instance()->LoadingScreen->LockHide(this);
}

void VideoPopupView::OnCloseClicked()
{
    SendAnalyticForButtonClick("CloseButton");
    MoonPebblePopUpViewBase::OnCloseClicked();
}

}
