/*
 * Shows a row of stars and fills the won ones in turn. The row's routine calls `Show` on one star
 * after another, which activates the filled picture and plays its clip, sound and sparkles.
 */
#include "content/rewards/summary_stars_view.h"

#include "app/audio/audio_system.h"
#include "app/ioc_container.h"

namespace Moonpebble::inline Pages
{

void StarFillingAnimationView::Show(bool isFilled)
{
    Show();
    // Also empties a star that an earlier show left filled.
    _starAnimator->SetObjectActive(isFilled);
    if (!isFilled)
        return;
    _starAnimator->SetTrigger("In");
    IocContainer::Instance()->Audio->PlaySound(_starUpSound);
    _fillEffect->Play();
}

void SummaryStarsView::ShowEmptyStars()
{
    Show();
    for (const auto& star : _starAnimators)
        star->Show(false);
}

void SummaryStarsView::Show(int numberOfStars, Callback<> callback)
{
    Show();
    StartRoutine(Fill(numberOfStars, std::move(callback)));
}

void SummaryStarsView::Hide()
{
    UiElementBase::Hide();
    for (const auto& star : _starAnimators)
        star->Hide();
}

Routine SummaryStarsView::Fill(int numberOfStars, Callback<> callback)
{
    for (int index = 0; index < std::ssize(_starAnimators); ++index)
    {
        _starAnimators[index]->Show(index < numberOfStars);
        // Waits after an unfilled star too: three stars at 0.5 s, with the wait after the loop,
        // take 2 s whether none or three are won.
        AWAIT(Seconds(_starShowDelay));
    }
    AWAIT(Seconds(_starShowDelay));
    callback();
}

}
