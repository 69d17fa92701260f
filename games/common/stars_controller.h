#pragma once

#include <vector>

#include "host/animation/animator.h"
#include "host/audio/audio_clip.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

class StarContainerController : public Component
{
public:
    Ref<RawImage> StarImage;

    void PlayIn() { GetComponent<Animator>()->SetTrigger("In"); }
};

/// The row of stars that fills during a game.
class StarsController : public Component
{
public:
    static constexpr float POPULATE_STARS_DELAY = 0.5f;

    /// One of each for every position.
    std::vector<Ref<StarContainerController>> StarContainerFullControllers, StarContainerEmptyControllers;
    /// Hidden holders of the two pictures.
    Ref<RawImage> StarFullImage, StarEmptyImage;

    /// The last count asked for, whether or not it is shown yet.
    int CurrentNumberOfStars() const { return _currentNumberOfStars; }

    /// Follows the arrival of the two pictures.
    void Init();
    void Clear();
    /// Fills the positions one by one. It takes no star away.
    void PopulateStars(int numberOfStars, AudioClipPtr starUpSound);

private:
    Routine PopulateStarsDelayed(int numberOfStars, AudioClipPtr sound);
    void SetFull(std::size_t position, bool isFull);

    RoutineHandle PopulateStarsDelayedRoutine;
    int currentStarIndex = 0;
    int _currentNumberOfStars = 0;
};

/// 0 to 3: how many of the three thresholds the score has reached. Fewer thresholds give no star.
int StarsForScore(int score, const std::vector<int>& pointsList);

/// Sizes the object, and fills it with three stars.
Ref<StarsController> BuildStarRow(Builder row);

}
