#pragma once

#include "host/scene/builder.h"
#include "server/model.h"

namespace Moonpebble::inline AppLayer
{

class GenericPopupOneButton;
class GenericPopupTwoButtons;
class Page;
class PageViewBase;

/// Where the navigator finds the template of a page or of a legacy pop-up.
class ITemplateCatalog
{
public:
    virtual const Template<AppLayer::GenericPopupOneButton>& GenericPopupOneButton() const = 0;
    virtual const Template<AppLayer::GenericPopupTwoButtons>& GenericPopupTwoButtons() const = 0;
    /// The view that the new page framework falls back on for the sticker book.
    virtual const Template<PageViewBase>& StickerBookPage() const = 0;

    /// Empty for a template that was left empty, and, after `AppManager::OnError`, for a type that has none.
    virtual Template<Page> GetPage(int templateID, Model::TemplateType templateType) const = 0;

protected:
    ~ITemplateCatalog() = default;
};

/// The template of every kind of page. The scene fills the fields; the themes of a family share one template.
class TemplateCatalog : public Component, public ITemplateCatalog
{
public:
    Template<AppLayer::GenericPopupOneButton> _genericPopupOneButton;
    Template<AppLayer::GenericPopupTwoButtons> _genericPopupTwoButtons;
    Template<PageViewBase> _strickerBookPage;

    Template<Page> _homePage, _videoPage, _franchisePageGeneric;
    Template<Page> _memoryGamePage, _wheelGamePage, _practiceGamePage;
    Template<Page> _parentZoneMenuPage, _parentZoneSingleImagePage, _parentZoneGridFourPage, _parentZoneGridSixPage;
    Template<Page> _settingsPage, _comingSoonPage, _legalPage, _ageOptInPage;
    Template<Page> _logInRegularPage, _logInAlternativePage, _signUpPage, _forgotPasswordPage;
    Template<Page> _userTypeSelectorPage;

    const Template<AppLayer::GenericPopupOneButton>& GenericPopupOneButton() const override
    {
        return _genericPopupOneButton;
    }
    const Template<AppLayer::GenericPopupTwoButtons>& GenericPopupTwoButtons() const override
    {
        return _genericPopupTwoButtons;
    }
    const Template<PageViewBase>& StickerBookPage() const override { return _strickerBookPage; }
    Template<Page> GetPage(int templateID, Model::TemplateType templateType) const override;
};

}
