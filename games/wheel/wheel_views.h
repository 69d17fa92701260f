#pragma once

#include "host/animation/animator.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

class WheelGame;

/// Which of the game's words is being played.
class WheelGameCounter : public Component
{
public:
    Ref<Animator> animator;
    Ref<CanvasGroup> canvasGroup;
    /// Of the steps that are done.
    Color disableColor;
    Ref<SceneObject> Background;
    /// Each in a holder of its own, in which the glow goes behind it.
    std::vector<Ref<RawImage>> Items;
    Ref<SceneObject> Glow;
    Ref<WheelGame> Game;

    void Setup(Ref<WheelGame> game) { Game = std::move(game); }
    /// An index past the last step selects the first.
    void Select(int index);
    bool Show() const { return Object()->IsActiveSelf(); }
    void SetShow(bool isShown);
    void Hide();

private:
    Routine HideRoutine();

    RoutineHandle hideRoutine;
};

/// Plays from its activation, as does the hint.
class WheelGameScoreVFX : public Component
{
public:
    Ref<SceneObject> Glow, GlowMax;
};

class WheelGameTutorial : public Component
{
public:
    Ref<SceneObject> Arrow1, Arrow2, Pointer1, Pointer2, Circle1, Circle2;
};

/// A number that covers a quarter of the way to its goal in each frame.
class WheelGameScore : public Component
{
public:
    Ref<Text> Label;

    void Set(int score, bool immediately);

private:
    Routine Count();
    void Display(int score);

    int _goal = 0;
    int _score = 0;
    RoutineHandle _count;
};

}
