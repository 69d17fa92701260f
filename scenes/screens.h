#pragma once

#include "app/page_views/pages_controller.h"
#include "app/pages/template_catalog.h"
#include "framework/popups/pop_up_factory.h"
#include "host/inject/container.h"

namespace Moonpebble
{

/// The shell's slots, which each family of screens fills with its own.
struct Screens
{
    TemplateCatalog& Pages;
    std::vector<CatalogInfo> PopUps;
    std::vector<Installer> Installers;
    /// Of the new framework: the state of each page, and the container of their views.
    std::map<PageType, StateType>& PageStates;
    Builder PageViews;
};

void AddContentScreens(Screens& screens);
void AddGameScreens(Screens& screens);
void AddAccountScreens(Screens& screens);

}
