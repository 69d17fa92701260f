/*
 * Connects the view's franchise clicks to the state's handler, or disconnects them.
 */
#include "content/home/home_page_state.h"

namespace Moonpebble::inline Pages
{

void HomePageState::SetEventSubscription(bool subscribe)
{
    View->FranchiseClicked.Subscribe(subscribe, this, &HomePageState::OnFranchiseClicked);
}

}
