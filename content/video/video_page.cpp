/*
 * Runs an episode and its interactive clips as a state machine fed by the events of two players.
 * Activation opens the episode, and its first frame starts playback. From then on the position is
 * checked for a due point, which pauses the episode, opens a clip and afterwards seeks past the
 * point and plays on. The end, the back button and a failure each settle the mission and call
 * Dispose, whose switch to Loading drops the playback subscriptions.
 */
#include "content/video/video_page.h"

#include "app/ioc_container.h"
#include "app/launch/app_manager.h"
#include "app/pages/way_out.h"
#include "app/popups/moon_pebble_pop_up_system.h"
#include "app/texts/built_in_texts.h"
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
    return StarsForWatchedPercent(mainVideoPlayerContoller->VideoWatchedPercent());
}

// 80 percent watched scores 80 * 12 = 960.
int VideoPage::Score() const
{
    return mainVideoPlayerContoller->VideoWatchedPercent() * SCORE_PER_PERCENT;
}

bool VideoPage::IsUserCanGetStars() const
{
    return !Strings::Contains(PageID(), "Promo");
}

// The first-frame and failure handlers added here are not dropped by Dispose; those that matter
// only during playback come and go with VideoControlPlayer.
void VideoPage::OnCreated()
{
    _fsm.On(State::VideoControlPlayer,
            {.Enter{this, &VideoPage::VideoControlPlayer_Enter}, .Exit{this, &VideoPage::VideoControlPlayer_Exit}});
    _fsm.On(State::InteractiveVideoPlayer, {.Enter{this, [] { Log::Info("Interactive video enter"); }},
                                            .Exit{this, [] { Log::Info("Interactive video exit"); }}});
    _fsm.ChangeState(State::Loading);
    Service<Device>().SetScreenNeverSleeps(true);

    mainVideoPlayerContoller->videoPlayer->FirstFrameReady.Add(this, &VideoPage::OnVideoControlPlayerReadyToPlay);
    mainVideoPlayerContoller->videoPlayer->Failed.Add(this, &VideoPage::OnMainVideoFailed);
    interactivePlayerController->videoPlayer->FirstFrameReady.Add(this, &VideoPage::OnInteractivePlayerReadyToPlay);
    interactivePlayerController->videoPlayer->Failed.Add(this, &VideoPage::OnInteractiveVideoFailed);
    interactivePlayerController->OnVideoFinished.Add(this, &VideoPage::OnInteractiveVideoFinished);
}

void VideoPage::Init(const std::string& dataAsJson, int templateID, const std::string& pageID, bool toBeShownOnLoaded)
{
    Page::Init(dataAsJson, templateID, pageID, toBeShownOnLoaded);
    _isFirstFrameReady = false;
    // An unreadable record ends Init here, before the controls are set and the mission starts.
    auto record = ReadRecord<VideoPageData>(dataAsJson);
    if (!record)
        return;
    videoPageData = *std::move(record);

    BuildControls();
    SetSoundItem(videoPageData.sounds.tap, Model::Sound::TAP);
    OnPageBaseBuilt();
    OnMissionStarted();
    // The page is built all the same; the pop-up only offers the way back.
    if (!Service<Device>().IsInternetReachable())
        IocContainer::Instance()->PopUpSystem->OpenNoInternetConnectionPopUp(
            {AppManager::Instance(), &AppManager::GoToPreviousPage});
}

void VideoPage::BuildControls()
{
    SetImageItem(videoPageData.btnPlay.image, mainVideoPlayerContoller->BtnPlay->Object());
    SetImageItem(videoPageData.btnPause.image, mainVideoPlayerContoller->BtnPause->Object());
    SetImageItem(videoPageData.btnBack.image, mainVideoPlayerContoller->BtnBack->Object());
    PreloadPageData(videoPageData.btnBack.targetPageID);
    SetImageItem(videoPageData.slider.background, mainVideoPlayerContoller->VideoSliderBG);
    SetImageItem(videoPageData.slider.backgroundFill, mainVideoPlayerContoller->VideoSliderBGFill);
    SetImageItem(videoPageData.slider.handler, mainVideoPlayerContoller->VideoSliderHandler);
}

void VideoPage::OnActivated()
{
    Page::OnActivated();
    // The video's address comes from the record that Init reads, so nothing is opened before the
    // page is built.
    if (isPageBaseBuilt)
        PrepareVideoControlPlayer();
}

void VideoPage::OnDeactivated()
{
    Dispose();
    // A page that was left must not go on downloading.
    mainVideoPlayerContoller->videoPlayer->Close();
    interactivePlayerController->videoPlayer->Close();
}

void VideoPage::PrepareVideoControlPlayer()
{
    NeedWaitApiResponse = true;
    mainVideoPlayerContoller->VideoControlSetActive(false);
    // An earlier visit may have ended with the clip in front.
    videoControlTexture->SetAsLastSibling();
    mainVideoPlayerContoller->Initialize(DownloadManager::Instance()->GetVideoUrl(videoPageData.interactiveVideo.high));
}

void VideoPage::OnVideoControlPlayerReadyToPlay()
{
    // Lets the page be shown, and makes a later failure wait for the pop-up's button instead of
    // leaving at once.
    _isFirstFrameReady = true;
    NeedWaitApiResponse = false;
    mainVideoPlayerContoller->VideoControlSetActive(true);
    _fsm.ChangeState(State::VideoControlPlayer);
}

void VideoPage::VideoControlPlayer_Enter()
{
    Log::Info("Main video enter");
    mainVideoPlayerContoller->PlayVideo();
    ListenToMainPlayer(true);
}

void VideoPage::VideoControlPlayer_Exit()
{
    Log::Info("Main video exit");
    ListenToMainPlayer(false);
}

// Called with false when a point comes due and again by the state's Exit, so dropping a
// subscription twice must do no harm.
void VideoPage::ListenToMainPlayer(bool listens)
{
    mainVideoPlayerContoller->OnBackButtonClicked.Subscribe(listens, this, &VideoPage::OnBackButtonClicked);
    mainVideoPlayerContoller->videoPlayer->Finished.Subscribe(listens, this, &VideoPage::OnMainVideoFinished);
    // The same test guards adding and dropping, so the list must not change in between.
    if (!videoPageData.interactivePointsList.empty())
        mainVideoPlayerContoller->OnVideoFrameReady.Subscribe(listens, this, &VideoPage::OnMainVideoPlayerFrameReady);
}

void VideoPage::OnMainVideoPlayerFrameReady()
{
    // A point in the last second resumes at the very end, which is still within its reach.
    const VideoPlayer& episode = *mainVideoPlayerContoller->videoPlayer;
    if (episode.Position() >= episode.Info().Duration)
        return;
    if (const auto* point = PointDueAt(videoPageData.interactivePointsList, CurrentFrame(episode)))
        PrepareInteractiveVideoPlayer(*point);
}

// The state stays VideoControlPlayer while the clip opens. The switch comes with the clip's first
// frame or its failure, and both of these lower NeedWaitApiResponse again.
void VideoPage::PrepareInteractiveVideoPlayer(const InteractivePointsListItem& point)
{
    Log::Info("PrepareInteractiveVideoPlayer ");
    // Kept in a field because it is needed only after the clip, when OnInteractiveVideoFinished
    // seeks and OnRestored sets the slider. A point at frame 100 gives 125.
    _restoreFrame = point.frame + FRAMES_SKIPPED_AFTER_POINT;
    // Where pausing only mutes, the episode could otherwise end while the clip opens.
    ListenToMainPlayer(false);
    mainVideoPlayerContoller->PauseVideo();
    mainVideoPlayerContoller->VideoControlSetActive(false);
    NeedWaitApiResponse = true;
    interactivePlayerController->Initialize(point);
}

void VideoPage::OnInteractivePlayerReadyToPlay()
{
    Log::Info("PrepareInteractiveVideoPlayer ");
    NeedWaitApiResponse = false;
    // Only now, with a frame to show, may the clip cover the episode's picture.
    interactiveTexture->SetAsLastSibling();
    _fsm.ChangeState(State::InteractiveVideoPlayer);
}

void VideoPage::OnInteractiveVideoFailed()
{
    NeedWaitApiResponse = false;
    interactivePlayerController->Dispose();
    // A failed clip is passed over: going through its state runs the episode's Exit now and its
    // Enter in OnRestored, just as after a clip that played to its end.
    _fsm.ChangeState(State::InteractiveVideoPlayer);
    OnInteractiveVideoFinished();
}

void VideoPage::OnInteractiveVideoFinished()
{
    Log::Info("Set seek");
    VideoPlayer& episode = *mainVideoPlayerContoller->videoPlayer;
    // A clip that is in front stays there until the seek is done, so that the jump is not seen.
    episode.Seek(SecondsAtFrame(episode, _restoreFrame));
    episode.SeekFinished.Add(this, &VideoPage::OnRestored);
}

void VideoPage::OnRestored()
{
    Log::Info("Set main video player");
    VideoPlayer& episode = *mainVideoPlayerContoller->videoPlayer;
    // One call for one restore: left in place, the handler would also run at the end of later
    // seeks.
    episode.SeekFinished.Remove(this);
    interactivePlayerController->videoPlayer->Close();
    // The slider counts milliseconds: frame 125 at 25 frames a second is 5 seconds, set as 5000.
    mainVideoPlayerContoller->SetSliderValue(static_cast<float>(SecondsAtFrame(episode, _restoreFrame)) *
                                             MainVideoPlayerContoller::MILLISECONDS_IN_SECOND);
    videoControlTexture->SetAsLastSibling();
    mainVideoPlayerContoller->VideoControlSetActive(true);
    _fsm.ChangeState(State::VideoControlPlayer);
}

void VideoPage::OnBackButtonClicked()
{
    // Ending the mission first makes OnMainVideoFailed ignore a failure that comes during the
    // delay.
    OnMissionAbandoned(MissionExitReasonType::Exit);
    mainVideoPlayerContoller->PauseVideo();
    mainVideoPlayerContoller->VideoControlSetActive(false);
    // Leaves the playback state and so drops the button's subscription; a second tap within the
    // half second is not heard.
    Dispose();
    OnButtonItemClickAfterDelay(videoPageData.btnBack.ID, WayOut(videoPageData.btnBack).targetPageID, LEAVE_DELAY);
}

void VideoPage::OnMainVideoFinished()
{
    OnMissionComplete();
    mainVideoPlayerContoller->VideoControlSetActive(false);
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

    // The child is told why. From a page that never came up from under the loading screen the way back is taken at
    // once, as it always was, and the pop-up opens over the page before; from a page that played, it is the back
    // button's.
    Callback<> leave;
    if (_isFirstFrameReady)
        leave = {this, [this] {
                     OnButtonItemClickSilent(videoPageData.btnBack.ID, WayOut(videoPageData.btnBack).targetPageID);
                 }};
    else
        // The pop-up below says why, in the video's own words.
        Abandon(fmt::format("Cannot play the video of {}: {}", PageID(), error), true);

    const auto popUps = IocContainer::Instance()->PopUpSystem;
    // Only the words depend on the network here. In both pop-ups an empty `leave` means that
    // Abandon has already seen to the leaving.
    if (!Service<Device>().IsInternetReachable())
        return popUps->OpenNoInternetConnectionPopUp(leave);
    popUps->OpenOneButtonPopUp(BuiltIn(BuiltInText::VideoNotPlayable), BuiltIn(BuiltInText::Ok), leave);
}

void VideoPage::FinishVideoPage()
{
    Dispose();
    OnButtonItemClickAfterDelay("OnMainVideoEnded", WayOut(videoPageData.onVideoEnd).targetPageID, LEAVE_DELAY);
}

// Runs on each way out and again in OnDeactivated, so it must bear being repeated. It does not
// close the players; OnDeactivated does.
void VideoPage::Dispose()
{
    // A restore still under way would otherwise end in OnRestored and start the episode again on a
    // page that is being left.
    mainVideoPlayerContoller->videoPlayer->SeekFinished.Remove(this);
    mainVideoPlayerContoller->Dispose();
    interactivePlayerController->Dispose();
    _fsm.ChangeState(State::Loading);
}

}
