#pragma once

#include "app/signals/global_signals_manager.h"
#include "framework/views/ui_element_base.h"
#include "host/ui/ui.h"
#include "server/cms/ftue_data.h"
#include "server/user/registration_data_info.h"

namespace Moonpebble::inline Pages
{

/// A screen that raises one page start and one page exit for each time that it is shown.
class BaseScreenView : public UiElementBase
{
public:
    /// The screen hides itself afterwards.
    Event<> BackClicked;
    /// Optional.
    Ref<Button> _btnGoBack;

    virtual std::string PageId() const = 0;

    void OnCreated() override;
    void Show() override;
    void Hide() override;

protected:
    /// Owns what must not outlast this showing of the screen, such as the wait for a reply.
    Owner Visit() const { return _visit ? &*_visit : nullptr; }

    /// The click also sounds.
    template <class Screen>
    void WhenClicked(const Ref<Button>& button, void (Screen::*handler)())
    {
        button->Clicked.Add(this, &BaseScreenView::PlayClickSound);
        button->Clicked.Add(static_cast<Screen*>(this), handler);
    }

private:
    static PageEvents& PageSignals() { return GlobalSignalsManager::Instance().Page; }
    PageEventsInfo GetPageInfo() const { return {.pageID = PageId()}; }
    void OnGoBackClicked();

    std::optional<Tracked> _visit;
};

class BaseFtueScreenView : public BaseScreenView
{
public:
    void Initialize(std::shared_ptr<RegistrationDataInfo> registration, FTUEScreensData screens,
                    ErrorMessagesData errors);

protected:
    virtual void OnInitialize() {}
    /// Lets typing begin at once, unless that would bring a keyboard up over the screen.
    static void OfferTyping(InputField& field);

    std::shared_ptr<RegistrationDataInfo> RegistrationData;
    FTUEScreensData ScreensData;
    ErrorMessagesData ErrorData;
};

}
