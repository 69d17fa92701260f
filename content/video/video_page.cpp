#include "content/video/video_page.h"

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/pages/way_out.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "content/video/interactive_video_player_controller.h"
#include "content/video/main_video_player_contoller.h"
#include "content/video/video_rules.h"
#include "host/core/log.h"
#include "host/device/device.h"
#include "host/text/strings.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline Pages
{
namespace
{

/// Beyond the frames in which a point starts, so that it does not start again.
constexpr int FRAMES_SKIPPED_AFTER_POINT = 25;
constexpr int SCORE_PER_PERCENT = 12;
constexpr float LEAVE_DELAY = 0.5f;

}

int VideoPage::StarsEarned() const
{
    return StarsForWatchedPercent(MainPlayer->VideoWatchedPercent());
}

int VideoPage::Score() const
{
    return MainPlayer->VideoWatchedPercent() * SCORE_PER_PERCENT;
}

bool VideoPage::IsUserCanGetStars() const
{
    return !Strings::Contains(PageID(), "Promo");
}

void VideoPage::OnCreated()
{
    _fsm.On(State::VideoControlPlayer,
            {.Enter{this, &VideoPage::VideoControlPlayer_Enter}, .Exit{this, &VideoPage::VideoControlPlayer_Exit}});
    _fsm.On(State::InteractiveVideoPlayer, {.Enter{this, [] { Log::Info("Interactive video enter"); }},
                                            .Exit{this, [] { Log::Info("Interactive video exit"); }}});
    _fsm.ChangeState(State::Loading);
    Service<Device>().SetScreenNeverSleeps(true);

    MainPlayer->VideoPlayer->FirstFrameReady.Add(this, &VideoPage::OnVideoControlPlayerReadyToPlay);
    MainPlayer->VideoPlayer->Failed.Add(this, &VideoPage::OnMainVideoFailed);
    InteractivePlayerController->VideoPlayer->FirstFrameReady.Add(this, &VideoPage::OnInteractivePlayerReadyToPlay);
    InteractivePlayerController->VideoPlayer->Failed.Add(this, &VideoPage::OnInteractiveVideoFailed);
    InteractivePlayerController->OnVideoFinished.Add(this, &VideoPage::OnInteractiveVideoFinished);
}

void VideoPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded)
{
    Page::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    _isFirstFrameReady = false;
    auto record = ReadRecord<VideoPageData>(dataAsJson);
    if (!record)
        return;
    _videoPageData = *std::move(record);

    BuildControls();
    SetSoundItem(_videoPageData.sounds.tap, Model::Sound::TAP);
    OnPageBaseBuilt();
    OnMissionStarted();
    if (!Service<Device>().IsInternetReachable())
        IocContainer::Instance()->PopUpSystem->OpenNoInternetConnectionPopUp(
            {AppManager::Instance(), &AppManager::GoToPreviousPage});
}

void VideoPage::BuildControls()
{
    SetImageItem(_videoPageData.btnPlay.image, MainPlayer->BtnPlay->Object());
    SetImageItem(_videoPageData.btnPause.image, MainPlayer->BtnPause->Object());
    SetImageItem(_videoPageData.btnBack.image, MainPlayer->BtnBack->Object());
    PreloadPageData(_videoPageData.btnBack.targetPageID);
    SetImageItem(_videoPageData.slider.background, MainPlayer->VideoSliderBG);
    SetImageItem(_videoPageData.slider.backgroundFill, MainPlayer->VideoSliderBGFill);
    SetImageItem(_videoPageData.slider.handler, MainPlayer->VideoSliderHandler);
}

void VideoPage::OnActivated()
{
    Page::OnActivated();
    if (isPageBaseBuilt)
        PrepareVideoControlPlayer();
}

void VideoPage::OnDeactivated()
{
    Dispose();
    // A page that was left must not go on downloading.
    MainPlayer->VideoPlayer->Close();
    InteractivePlayerController->VideoPlayer->Close();
}

void VideoPage::PrepareVideoControlPlayer()
{
    NeedWaitApiResponse = true;
    MainPlayer->VideoControlSetActive(false);
    VideoControlTexture->SetAsLastSibling();
    MainPlayer->Initialize(DownloadManager::Instance()->GetVideoUrl(_videoPageData.interactiveVideo.high));
}

void VideoPage::OnVideoControlPlayerReadyToPlay()
{
    _isFirstFrameReady = true;
    NeedWaitApiResponse = false;
    MainPlayer->VideoControlSetActive(true);
    _fsm.ChangeState(State::VideoControlPlayer);
}

void VideoPage::VideoControlPlayer_Enter()
{
    Log::Info("Main video enter");
    MainPlayer->PlayVideo();
    ListenToMainPlayer(true);
}

void VideoPage::VideoControlPlayer_Exit()
{
    Log::Info("Main video exit");
    ListenToMainPlayer(false);
}

void VideoPage::ListenToMainPlayer(bool listens)
{
    MainPlayer->OnBackButtonClicked.Subscribe(listens, this, &VideoPage::OnBackButtonClicked);
    MainPlayer->VideoPlayer->Finished.Subscribe(listens, this, &VideoPage::OnMainVideoFinished);
    if (!_videoPageData.interactivePointsList.empty())
        MainPlayer->OnVideoFrameReady.Subscribe(listens, this, &VideoPage::OnMainVideoPlayerFrameReady);
}

void VideoPage::OnMainVideoPlayerFrameReady()
{
    // A point in the last second resumes at the very end, which is still within its reach.
    const VideoPlayer& episode = *MainPlayer->VideoPlayer;
    if (episode.Position() >= episode.Info().Duration)
        return;
    if (const auto* point = PointDueAt(_videoPageData.interactivePointsList, CurrentFrame(episode)))
        PrepareInteractiveVideoPlayer(*point);
}

void VideoPage::PrepareInteractiveVideoPlayer(const InteractivePointsListItem& point)
{
    Log::Info("PrepareInteractiveVideoPlayer ");
    _restoreFrame = point.frame + FRAMES_SKIPPED_AFTER_POINT;
    // Where pausing only mutes, the episode could otherwise end while the clip opens.
    ListenToMainPlayer(false);
    MainPlayer->PauseVideo();
    MainPlayer->VideoControlSetActive(false);
    NeedWaitApiResponse = true;
    InteractivePlayerController->Initialize(point);
}

void VideoPage::OnInteractivePlayerReadyToPlay()
{
    Log::Info("PrepareInteractiveVideoPlayer ");
    NeedWaitApiResponse = false;
    InteractiveTexture->SetAsLastSibling();
    _fsm.ChangeState(State::InteractiveVideoPlayer);
}

void VideoPage::OnInteractiveVideoFailed()
{
    NeedWaitApiResponse = false;
    InteractivePlayerController->Dispose();
    _fsm.ChangeState(State::InteractiveVideoPlayer);
    OnInteractiveVideoFinished();
}

void VideoPage::OnInteractiveVideoFinished()
{
    Log::Info("Set seek");
    VideoPlayer& episode = *MainPlayer->VideoPlayer;
    episode.Seek(SecondsAtFrame(episode, _restoreFrame));
    episode.SeekFinished.Add(this, &VideoPage::OnRestored);
}

void VideoPage::OnRestored()
{
    Log::Info("Set main video player");
    VideoPlayer& episode = *MainPlayer->VideoPlayer;
    episode.SeekFinished.Remove(this);
    InteractivePlayerController->VideoPlayer->Close();
    MainPlayer->SetSliderValue(static_cast<float>(SecondsAtFrame(episode, _restoreFrame)) *
                               MainVideoPlayerContoller::MILLISECONDS_IN_SECOND);
    VideoControlTexture->SetAsLastSibling();
    MainPlayer->VideoControlSetActive(true);
    _fsm.ChangeState(State::VideoControlPlayer);
}

void VideoPage::OnBackButtonClicked()
{
    OnMissionAbandoned(MissionExitReasonType::Exit);
    MainPlayer->PauseVideo();
    MainPlayer->VideoControlSetActive(false);
    Dispose();
    OnButtonItemClickAfterDelay(_videoPageData.btnBack.ID, WayOut(_videoPageData.btnBack).targetPageID, LEAVE_DELAY);
}

void VideoPage::OnMainVideoFinished()
{
    OnMissionComplete();
    MainPlayer->VideoControlSetActive(false);
    if (IsUserCanGetStars())
        ShowSummaryPopupWithOneExitButton({this, &VideoPage::FinishVideoPage});
    else
        FinishVideoPage();
}

void VideoPage::OnMainVideoFailed(const std::string& error)
{
    // The child is already on the way out.
    if (!IsMissionOnProgress())
        return;
    OnMissionAbandoned(MissionExitReasonType::NetworkError);
    Dispose();
    Abandon(fmt::format("Cannot play the video of {}: {}", PageID(), error));
}

void VideoPage::FinishVideoPage()
{
    Dispose();
    OnButtonItemClickAfterDelay("OnMainVideoEnded", WayOut(_videoPageData.onVideoEnd).targetPageID, LEAVE_DELAY);
}

void VideoPage::Dispose()
{
    MainPlayer->VideoPlayer->SeekFinished.Remove(this);
    MainPlayer->Dispose();
    InteractivePlayerController->Dispose();
    _fsm.ChangeState(State::Loading);
}

}
