/*
 * Declares the game page that switches between an episode and its interactive clips; its state
 * decides when the episode's end, frames and back button are heard, while the overrides report
 * stars, score and readiness to the base.
 */
#pragma once

#include "content/game_page/game_page.h"
#include "content/video/video_records.h"
#include "host/core/enum_state_machine.h"

namespace Moonpebble::inline Pages
{

class InteractiveVideoPlayerController;
class MainVideoPlayerContoller;

/// Plays an episode, stopping at its interactive points. The stars follow the share that the child has watched.
class VideoPage : public GamePage
{
public:
    enum class State
    {
        // Before the first frame, and again after Dispose.
        Loading,
        // Also lasts while a clip is opening, with the episode paused.
        VideoControlPlayer,
        InteractiveVideoPlayer,
    };

    // Set by BuildVideoPage after the page is added. OnCreated already uses both, so it must not
    // run before that.
    Ref<MainVideoPlayerContoller> mainVideoPlayerContoller;
    Ref<InteractiveVideoPlayerController> interactivePlayerController;
    /// Siblings, each of which hides the other when it is in front.
    Ref<SceneObject> videoControlTexture, interactiveTexture;

    MissionType GameMissionType() const override { return MissionType::Video; }
    int StarsEarned() const override;
    TitlesByStars StarsTitles() const override { return {}; }
    int Score() const override;
    bool IsUserCanGetStars() const override;
    bool IsPageReadyForShowing() const override { return _isFirstFrameReady; }

    void Init(const std::string& dataAsJson, int templateID, const std::string& pageID,
              bool toBeShownOnLoaded) override;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void BuildControls();
    void PrepareVideoControlPlayer();
    void OnVideoControlPlayerReadyToPlay();
    void VideoControlPlayer_Enter();
    void VideoControlPlayer_Exit();
    void ListenToMainPlayer(bool listens);

    void OnMainVideoPlayerFrameReady();
    void PrepareInteractiveVideoPlayer(const InteractivePointsListItem& point);
    void OnInteractivePlayerReadyToPlay();
    void OnInteractiveVideoFailed();
    void OnInteractiveVideoFinished();
    void OnRestored();

    void OnBackButtonClicked();
    void OnMainVideoFinished();
    void OnMainVideoFailed(const std::string& error);
    void FinishVideoPage();
    void Dispose();

    EnumStateMachine<State> _fsm;
    // PointDueAt gives pointers into its list, which hold only until Init replaces the record.
    VideoPageData videoPageData;
    /// Where the episode goes on after the present point.
    int _restoreFrame = 0;
    // Cleared by Init but not by Dispose, so that after a failure it still tells whether the page
    // ever came up.
    bool _isFirstFrameReady = false;
};

Ref<VideoPage> BuildVideoPage(Builder root);

}
