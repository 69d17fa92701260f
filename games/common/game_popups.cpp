/*
 * Runs two pop-ups that start hidden and are shown again and again. The pause menu swaps two sound
 * buttons according to the audio manager's mute state, which it reads afresh at each showing and
 * after each click. The best score board counts up to the score, plays its effects and hides
 * itself after a wait.
 */
#include "games/common/game_popups.h"

#include "content/widgets/text_number_counter_controller.h"
#include "games/common/effect_sound.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float BEST_SCORE_SHOW_TIME = 3;

}

void PauseMenuPopupController::OnCreated()
{
    Hide();
    // Each sound button shows the present state, and a click reverses it: BtnSoundOn is visible
    // while the music plays, and mutes it.
    BtnSoundOn->Clicked.Add(this, &PauseMenuPopupController::OnBtnSoundOn);
    BtnSoundOff->Clicked.Add(this, &PauseMenuPopupController::OnBtnSoundOff);
    ShowMuteState();
}

void PauseMenuPopupController::Show(const AudioClipPtr& popInSound)
{
    PlayEffect(popInSound);
    // The music may have been switched on another page since this one was built.
    ShowMuteState();
    SetObjectActive(true);
}

void PauseMenuPopupController::OnBtnSoundOn()
{
    AudioManager::Instance()->MuteBackground(true);
    ShowMuteState();
}

void PauseMenuPopupController::OnBtnSoundOff()
{
    AudioManager::Instance()->MuteBackground(false);
    ShowMuteState();
}

void PauseMenuPopupController::ShowMuteState()
{
    // Read back from the audio manager rather than remembered here, so exactly one of the two
    // buttons is active.
    const bool isMuted = AudioManager::Instance()->IsMuteBackground();
    BtnSoundOn->SetObjectActive(!isMuted);
    BtnSoundOff->SetObjectActive(isMuted);
}

void BestScorePopupController::Show(int score, const AudioClipPtr& fireworksSound)
{
    SetObjectActive(true);
    PlayEffect(fireworksSound);
    ScoreTextNumberCounter->CountToNumber(score);
    Character->SetTrigger("In");
    CharacterBackGround->SetTrigger("In");
    CharacterEffect->Play();
    StartRoutine(HideDelayed());
}

void BestScorePopupController::Hide()
{
    // Back to zero, so that the next showing counts up from there.
    ScoreTextNumberCounter->SetNumber(0);
    SetObjectActive(false);
}

Routine BestScorePopupController::HideDelayed()
{
    AWAIT(Seconds(BEST_SCORE_SHOW_TIME));
    Hide();
}

}
