#pragma once

#include <map>
#include <vector>

#include "app/pages/page.h"
#include "app/signals/global_signals_manager.h"
#include "content/game_page/background_animation.h"

namespace Moonpebble::inline Pages
{

/// A page on which the child earns stars. A mission is one play-through of it, from its start until it is completed
/// or abandoned; hiding the page abandons it.
class GamePage : public Page
{
public:
    std::vector<BackgroundAnimationTemplate> BackgroundAnimations;
    /// A child of the page. The animated background goes just in front of it.
    Ref<SceneObject> Background;

    virtual MissionType GameMissionType() const = 0;
    virtual int StarsEarned() const = 0;
    virtual TitlesByStars StarsTitles() const = 0;
    virtual int Score() const = 0;
    virtual bool IsUserCanGetStars() const { return true; }

    bool IsMissionOnProgress() const { return _isMissionOnProgress; }
    Ref<Pages::BackgroundAnimation> BackgroundAnimation() const { return _backgroundAnimation; }

    using Page::ShowPage;
    void ShowPage(bool isShow) override;
    bool IsHidden() const override { return Page::IsHidden() && !_isMissionOnProgress; }

protected:
    void OnMissionStarted();
    void OnMissionComplete();
    /// Signals whether or not a mission is in progress.
    void OnMissionAbandoned(MissionExitReasonType reason);

    /// Both show the score and the stars as they are now, which go into the juice bar at once. The bar, which may be
    /// none, is lent to the summary.
    void ShowSummaryPopup(const Ref<Component>& progressBar, Callback<> onContinue, Callback<> onExit) const;
    void ShowSummaryPopupWithOneExitButton(Callback<> onExit) const;

    /// Does nothing when no template serves the type.
    void SetBackgroundAnimation(Model::TemplateType type);
    void SetBackgroundAnimation(int templateID);

    /// Keeps the clip for the sound that it is named after; false when there is no such sound.
    bool SetSound(const AudioClipPtr& clip);
    AudioClipPtr GetSound(Model::Sound sound) const;

    /// One for all games.
    static int BestScore();
    static void SetBestScore(int score);

private:
    static MissionProgressEvents& MissionEvents();
    static double GameTime();
    int GetMissionDurationInSec() const;

    std::map<Model::Sound, AudioClipPtr> _soundHolder;
    double _startMissionTime = 0;
    Ref<Pages::BackgroundAnimation> _backgroundAnimation;
    bool _isMissionOnProgress = false;
};

}
