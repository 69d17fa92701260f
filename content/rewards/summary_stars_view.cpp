#include "content/rewards/summary_stars_view.h"

#include "app/audio/audio_system.h"
#include "app/ioc_container.h"

namespace Moonpebble::inline Pages
{

void StarFillingAnimationView::Show(bool isFilled)
{
    Show();
    StarAnimator->SetObjectActive(isFilled);
    if (!isFilled)
        return;
    StarAnimator->SetTrigger("In");
    IocContainer::Instance()->Audio->PlaySound(StarUpSound);
    FillEffect->Play();
}

void SummaryStarsView::ShowEmptyStars()
{
    Show();
    for (const auto& star : StarAnimators)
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
    for (const auto& star : StarAnimators)
        star->Hide();
}

Routine SummaryStarsView::Fill(int numberOfStars, Callback<> callback)
{
    for (int index = 0; index < std::ssize(StarAnimators); ++index)
    {
        StarAnimators[index]->Show(index < numberOfStars);
        AWAIT(Seconds(StarShowDelay));
    }
    AWAIT(Seconds(StarShowDelay));
    callback();
}

}
