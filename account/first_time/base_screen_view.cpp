/*
 * Wraps showing and hiding so that repeated calls raise no second page signal, and keeps a visit
 * alive in between.
 */
#include "account/first_time/base_screen_view.h"

#include "framework/safe_raise.h"
#include "host/input/keyboard.h"

namespace Moonpebble::inline Pages
{

void BaseScreenView::OnCreated()
{
    UiElementBase::OnCreated();
    if (_btnGoBack)
        WhenClicked(_btnGoBack, &BaseScreenView::OnGoBackClicked);
}

void BaseScreenView::Show()
{
    if (IsShowed())
        return;
    // Begun before the base shows the screen, and dropped before it hides, which releases whatever
    // the visit owns.
    _visit.emplace();
    UiElementBase::Show();
    SafeRaise(PageSignals().PageStarted, GetPageInfo());
}

void BaseScreenView::Hide()
{
    if (!IsShowed())
        return;
    _visit.reset();
    UiElementBase::Hide();
    SafeRaise(PageSignals().PageExit, GetPageInfo());
}

void BaseScreenView::OnGoBackClicked()
{
    SafeRaise(BackClicked);
    // If a listener has already hidden the screen, this does nothing and no second exit is raised.
    Hide();
}

void BaseFtueScreenView::Initialize(std::shared_ptr<RegistrationDataInfo> registration, FTUEScreensData screens,
                                    ErrorMessagesData errors)
{
    RegistrationData = std::move(registration);
    ScreensData = std::move(screens);
    ErrorData = std::move(errors);
    // Called last, so an override finds all three fields filled.
    OnInitialize();
}

void BaseFtueScreenView::OfferTyping(InputField& field)
{
    if (!Service<Keyboard>().IsOnScreen)
        field.Focus();
}

}
