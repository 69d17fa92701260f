#include "account/first_time/navigation_panel_view.h"

namespace Moonpebble::inline Pages
{

void NavigationPanelView::SetStep(int stepNumber)
{
    constexpr float FADE_TIME = 0.4f;
    if (stepNumber < 0 || stepNumber >= std::ssize(LstCircles))
        return Hide();
    Show();
    for (int index = 0; const Ref<Graphic>& circle : LstCircles)
    {
        KillTweens(circle);
        Fade(circle, index++ == stepNumber ? 1 : 0, FADE_TIME);
    }
}

}
