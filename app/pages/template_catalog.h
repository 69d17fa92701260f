#pragma once

#include "host/scene/builder.h"
#include "server/model.h"

namespace Moonpebble::inline AppLayer
{

class GenericPopupOneButton;
class GenericPopupTwoButtons;
class Page;
class PageViewBase;

/// The template of every kind of page; the scene fills it. The themes of a family share one template.
class TemplateCatalog : public Component
{
public:
    Template<AppLayer::GenericPopupOneButton> GenericPopupOneButton;
    Template<AppLayer::GenericPopupTwoButtons> GenericPopupTwoButtons;
    Template<PageViewBase> StickerBookPage;

    Template<Page> HomePage, VideoPage, FranchisePageGeneric;
    Template<Page> MemoryGamePage, WheelGamePage, PracticeGamePage;
    Template<Page> ParentZoneMenuPage, ParentZoneSingleImagePage, ParentZoneGridFourPage, ParentZoneGridSixPage;
    Template<Page> SettingsPage, ComingSoonPage, LegalPage, AgeOptInPage;
    Template<Page> LogInRegularPage, LogInAlternativePage, SignUpPage, ForgotPasswordPage;
    Template<Page> UserTypeSelectorPage;

    /// Empty for a template that was left empty, and, after `AppManager::OnError`, for a type that has none.
    Template<Page> GetPage(int templateID, Model::TemplateType templateType) const;
};

}
