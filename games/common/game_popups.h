/*
 * Declares the pause menu and the best score board with the builders that create them. The
 * controllers hold references to their controls, which the builders fill in, and the game then
 * adds pictures, texts and the remaining click handlers.
 */
#pragma once

#include "host/animation/animator.h"
#include "host/animation/particles.h"
#include "host/audio/audio_clip.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

class TextNumberCounterController;

/// Switches the music by itself; its other buttons are the game's to bind.
class PauseMenuPopupController : public Component
{
public:
    Ref<SceneObject> BackGround;
    // BtnSoundOn and BtnSoundOff take turns in one place; the pop-up itself decides which is
    // active.
    Ref<Button> BtnRestart, BtnContinue, BtnSoundOn, BtnSoundOff, BtnExit;

    void Show(const AudioClipPtr& popInSound);
    void Hide() { SetObjectActive(false); }

    void OnCreated() override;

private:
    void OnBtnSoundOn();
    void OnBtnSoundOff();
    void ShowMuteState();
};

class BestScorePopupController : public Component
{
public:
    Ref<SceneObject> BackGround, TrophyPictureObject;
    Ref<Button> BtnClose;
    Ref<Text> TitleText;
    Ref<Animator> Character, CharacterBackGround;
    Ref<ParticleSystem> CharacterEffect;
    Ref<TextNumberCounterController> ScoreTextNumberCounter;

    /// It hides itself after a few seconds.
    void Show(int score, const AudioClipPtr& fireworksSound);
    void Hide();

    // Hide resets the counter, so ScoreTextNumberCounter must be set before this runs.
    void OnCreated() override { Hide(); }

private:
    Routine HideDelayed();
};

Ref<PauseMenuPopupController> BuildPauseMenu(Builder root);
Ref<BestScorePopupController> BuildBestScoreBoard(Builder root);

}
