#include "games/common/stars_controller.h"

#include "app/look/look.h"
#include "games/common/effect_sound.h"
#include "games/common/game_layout.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr int STARS = 3;
constexpr float STAR_SIZE = 132;

Ref<StarContainerController> BuildStar(Builder container)
{
    const auto star = container.Size(STAR_SIZE).Add<StarContainerController>();
    star->StarImage = container.Child("Image").Stretch().Picture(Fit::Contain);
    return star;
}

Ref<StarContainerController> BuildFullStar(Builder container)
{
    const auto star = BuildStar(container.Inactive());
    const auto image = star->StarImage->Object();
    const auto sparkles = container.Child("Sparkles").Scale(0.6f).Add<ParticleSystem>(Sparkles(14));
    container.Add<Animator>()->AddClip(
        {.Name = "In",
         .Tracks{Track::Scale(image, {{0, 0.3f}, {0.2f, 1.7f, Ease::OutQuad}, {0.6f, 1, Ease::OutBack}}),
                 Track::Angle(image, {{0, 100}, {0.5f, 0, Ease::OutBack}})},
         .Events{{0.1f, {sparkles, &ParticleSystem::Play}}}});
    return star;
}

}

void StarsController::Init()
{
    for (std::size_t position = 0; position < StarContainerFullControllers.size(); ++position)
    {
        StarContainerFullControllers[position]->StarImage->Texture = StarFullImage->Texture;
        StarContainerEmptyControllers.at(position)->StarImage->Texture = StarEmptyImage->Texture;
        SetFull(position, false);
    }
}

void StarsController::Clear()
{
    PopulateStarsDelayedRoutine.Stop();
    for (std::size_t position = 0; position < StarContainerFullControllers.size(); ++position)
        SetFull(position, false);
    currentStarIndex = 0;
    _currentNumberOfStars = 0;
}

void StarsController::PopulateStars(int numberOfStars, AudioClipPtr starUpSound)
{
    _currentNumberOfStars = numberOfStars;
    PopulateStarsDelayedRoutine.Stop();
    const int positions = static_cast<int>(StarContainerFullControllers.size());
    PopulateStarsDelayedRoutine =
        StartRoutine(PopulateStarsDelayed(std::min(numberOfStars, positions), std::move(starUpSound)));
}

Routine StarsController::PopulateStarsDelayed(int numberOfStars, AudioClipPtr sound)
{
    for (; currentStarIndex < numberOfStars; ++currentStarIndex)
    {
        AWAIT(Seconds(POPULATE_STARS_DELAY));
        PlayEffect(sound);
        SetFull(currentStarIndex, true);
        StarContainerFullControllers[currentStarIndex]->PlayIn();
    }
}

void StarsController::SetFull(std::size_t position, bool isFull)
{
    StarContainerFullControllers.at(position)->SetObjectActive(isFull);
    StarContainerEmptyControllers.at(position)->SetObjectActive(!isFull);
}

int StarsForScore(int score, const std::vector<int>& pointsList)
{
    int stars = std::ssize(pointsList) < STARS ? 0 : STARS;
    while (stars > 0 && score < pointsList[stars - 1])
        --stars;
    return stars;
}

Ref<StarsController> BuildStarRow(Builder row)
{
    const auto stars = row.Size(HUD_PLATE).Fill(HudPlateStyle()).Add<StarsController>();
    stars->StarFullImage = row.Child("FullPicture").Inactive().Size(STAR_SIZE).Picture();
    stars->StarEmptyImage = row.Child("EmptyPicture").Inactive().Size(STAR_SIZE).Picture();
    for (int position = 0; position < STARS; ++position)
    {
        const float x = (position - 1) * STAR_SIZE;
        stars->StarContainerEmptyControllers.push_back(BuildStar(row.Child("EmptyStar").Offset(x, 2)));
        stars->StarContainerFullControllers.push_back(BuildFullStar(row.Child("FullStar").Offset(x, 2)));
    }
    return stars;
}

}
