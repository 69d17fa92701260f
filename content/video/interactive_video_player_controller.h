#pragma once

#include "content/video/video_records.h"
#include "host/core/enum_state_machine.h"
#include "host/ui/image.h"
#include "host/ui/panel.h"
#include "host/ui/pointer.h"
#include "host/video/video_player.h"
#include "server/downloads/download_manager.h"

namespace Moonpebble::inline Pages
{

/// Plays an interactive point's feedback clip: it shows the answers once the question is asked, and jumps to the reply
/// that the child's answer has earned. Without an answer the clip runs on into the reply to a wrong one.
class InteractiveVideoPlayerController : public Component
{
public:
    enum class State
    {
        None,
        Waiting,
        Correct,
        Incorrect,
        OnNoInput,
        Finish,
    };

    struct AnswerButton
    {
        Ref<PressEvents> Presses;
        /// Optional: the card behind the answer's picture, which takes the colour of the answer's outcome.
        Ref<Panel> Card;
        /// The card's look while nothing is answered.
        PanelStyle CardStyle;
    };

    Event<> OnVideoFinished;

    Ref<VideoPlayer> videoPlayer;
    /// Holds the answer buttons.
    Ref<SceneObject> interactiveLayer;
    std::vector<AnswerButton> answersButtonsArray;
    /// The answers' pictures, in the order of the buttons.
    std::vector<Ref<RawImage>> answersImageArray;
    /// The present point's pictures, by answer. Each point has a list of its own, so that a picture of a point that has
    /// ended is known when it comes late.
    DownloadManager::TextureList textureHolder;

    void Initialize(InteractivePointsListItem point);
    void Dispose();

    void OnCreated() override;
    void Update() override { fsm.Update(); }

private:
    void PrepareAnswer(int index);
    void OnPictureArrived(const DownloadManager::TextureList& list, const TexturePtr& texture, int index);
    void OnAnswerClicked(int index);
    /// Whether the clip has all but reached that mark.
    bool IsNearing(int mark) const;
    void Waiting_Update();
    /// Ends the point before the reply to a right answer.
    void Incorrect_Update();
    /// Without an answer the clip plays on through the reply to a wrong one.
    void OnNoInput_Update() { Incorrect_Update(); }
    void OnClipFinished() { fsm.ChangeState(State::Finish); }
    void Finish_Enter();
    void SeekTo(int mark) const;
    void HideAnswers() const { interactiveLayer->SetActive(false); }

    InteractivePointsListItem data;
    EnumStateMachine<State> fsm;
    /// Owns the taps on the present point's answers.
    std::unique_ptr<Tracked> buttonsDisposable;
    /// Hides the answers a moment after one is tapped.
    RoutineHandle timerDisposable;
};

}
