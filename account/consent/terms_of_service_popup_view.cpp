/*
 * Fills in the title and the long text, then aligns that text by its own script: right for Hebrew,
 * left otherwise.
 */
#include "account/consent/terms_of_service_popup_view.h"

#include "account/controls/controls.h"
#include "app/texts/language_manager.h"

namespace Moonpebble::inline Pages
{

void TermsOfServicePopupView::OnModelChanged()
{
    const auto& [title, description] = Model()->TermsOfConditions;
    SetText(_txtTitlePage, title);
    SetText(_txtDescription, description);
    _txtDescription->SetAlign(LanguageManager::IsHebrew(description) ? TextAlign::Right : TextAlign::Left);
}

}
