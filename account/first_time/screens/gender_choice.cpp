#include "account/first_time/screens/gender_choice.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

void SelectableElementView::SetFocus()
{
    _imgElement->Sprite = _sprtSelected;
    SafeRaise(OnFocus, this);
}

void ListenerForSelectedElementsView::OnCreated()
{
    for (const Ref<SelectableElementView>& element : _listElements)
        element->OnFocus.Add(this, &ListenerForSelectedElementsView::SetUnfocusAll);
}

void ListenerForSelectedElementsView::SetUnfocusAll(Ref<SelectableElementView> focused)
{
    _currFocus = focused;
    for (const Ref<SelectableElementView>& element : _listElements)
        if (element != focused)
            element->SetUnFocus();
}

}
