#pragma once

#include "content/game_page/game_page.h"
#include "games/common/game_popups.h"
#include "games/common/game_records.h"
#include "server/progress/server_user_progress_system.h"

namespace Moonpebble::inline Pages
{

class StarsController;

/// What the memory game, the wheel and the quiz do alike.
class LearningGame : public GamePage
{
public:
    Ref<Button> BtnPause;
    Template<PauseMenuPopupController> PauseMenu_Template;
    Template<BestScorePopupController> BestScorePopup_Template;

    void Inject(Container& container) override;
    void Construct(Ref<ServerUserProgressSystem> serverUserProgressSystem, Ref<UserProgressModel> userProgressModel,
                   Ref<IUserAchievedProgress> userProgress);

    TitlesByStars StarsTitles() const override { return _data.summaryPopup.titles; }

    /// Follows an exit button. From the pause pop-up that abandons the mission; after the summary there is none.
    void OnButtonExitClick(const ButtonItem& button, bool exitFromPausePopup);

protected:
    /// The background with its animation, the pause button and the pause pop-up. A record with a picture of its own
    /// to animate gets the animation of `genericType`.
    void BuildGameBase(const GameData& data, Model::TemplateType genericType);
    void BuildBestScorePopup(const BestScorePopUp& data);
    void BuildStars(const Star& data, const StarsController& stars);

    /// A counted request. A file that cannot be had or is no such record abandons the page.
    template <class Record>
    void LoadContentFile(const std::string& name, Callback<Record> loaded)
    {
        const auto read = [=, this](const std::string& text) {
            Result<Record> record = Json::Read<Record>(text);
            if (record)
                loaded(*std::move(record));
            else
                Abandon("Cannot read " + name + ": " + record.Error());
        };
        LoadContentText(name, {this, read});
    }

    /// What a game requests while it is played is only counted: the page is not shown all over again for it.
    void OnItemDownloaded() override;
    bool AreAllItemsIn() const { return itemsDownloaded == itemsToDownload; }
    /// Until every counted request is in, and those after the first `since` that are still on their way have come. A
    /// wait for the network tells the child once why the game waits; it goes on by itself once they are here.
    Routine UntilInHand(int since);
    /// Whether `UntilInHand` waits for the network or a server rather than for files that are coming.
    bool IsWaitingForTheNetwork(int since) { return AreAllItemsIn() && HasItemsOnTheirWay(since); }

    /// Keeps the clips that are named after a `Model::Sound`.
    void SetSoundIntoHolder(const AudioClipPtr& clip) override;
    /// Of a clip that was requested under the prefix and a number.
    static std::optional<int> NumberAfter(std::string_view prefix, const AudioClip& clip);

    virtual void OnBtnPauseClick();
    virtual void OnBtnContinuePauseMenuPopupClick();
    virtual void OnBtnRestartPauseMenuPopupClick() = 0;
    virtual void OnBtnExitPauseMenuPopupClick() = 0;

    /// The page plays on, behind the loading screen, until the one that the child has asked for is up.
    bool HasBeenLeft() const { return !ToBeShownOnLoaded; }

    /// A click that leads nowhere, whatever target its record names.
    void ReportClick(const ButtonItem& button) { OnButtonItemClick(button.ID, ""); }
    static void SetObjectsCollectionActiveState(const std::vector<Ref<SceneObject>>& objects, bool state);
    void PlaySound(Model::Sound sound) const;
    /// Adds them to the account's stars, here and on the server.
    void SynchronizeUserProgress(int stars, Callback<const BaseResponseWithoutData&> replied = {}) const;

    Ref<PauseMenuPopupController> pauseMenuPopupController;
    Ref<BestScorePopupController> bestScorePopupController;

private:
    void BuildBackground(Model::TemplateType genericType);
    void BuildPausePopup();
    void LoadContentText(const std::string& name, Callback<const std::string&> loaded);
    void OnBtnCloseBestScorePopupClick(const ButtonItem& button);

    GameData _data;
    Ref<ServerUserProgressSystem> _serverUserProgressSystem;
    Ref<UserProgressModel> _userProgressModel;
    Ref<IUserAchievedProgress> _userProgress;
};

}
