#include "account/first_time/navigation_panel_view.h"

namespace Moonpebble::inline Pages
{

void NavigationPanelView::SetStep(int stepNumber)
{
    constexpr float FADE_TIME = 0.4f;
    if (stepNumber < 0 || stepNumber >= std::ssize(_lstCircles))
        return Hide();
    Show();
    for (int index = 0; const Ref<Graphic>& circle : _lstCircles)
    {
        KillTweens(circle);
        Fade(circle, index++ == stepNumber ? 1 : 0, FADE_TIME);
    }
}

}
