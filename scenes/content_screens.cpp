#include "content/franchise/franchise_page.h"
#include "content/home/home_carrousel_order.h"
#include "content/home/home_page.h"
#include "scenes/screens.h"

namespace Moonpebble
{

void AddContentScreens(Screens& screens)
{
    screens.Pages.HomePage = BuildHomePage;
    screens.Pages.FranchisePageGeneric = BuildFranchisePage;
    screens.Installers.emplace_back(HomeCarrouselInstaller);
}

}
