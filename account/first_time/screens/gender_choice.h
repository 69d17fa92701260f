#pragma once

#include "host/text/enum_names.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

/// The registration record stores the name.
BOOST_DEFINE_ENUM_CLASS(GenderType, Girl, Boy)

class SelectableElementView : public Component
{
public:
    Event<Ref<SelectableElementView>> OnFocus;
    GenderType _gender = GenderType::Girl;
    Ref<Button> _btnSelect;
    Ref<Image> _imgElement;
    SpritePtr _sprtSelected, _sprtUnselected;

    void OnCreated() override { _btnSelect->Clicked.Add(this, &SelectableElementView::SetFocus); }
    void SetFocus();
    void SetUnFocus() { _imgElement->Sprite = _sprtUnselected; }
};

/// Keeps exactly one of its elements selected: the default one whenever it becomes active.
class ListenerForSelectedElementsView : public Component
{
public:
    Ref<SelectableElementView> _defaultElment;
    std::vector<Ref<SelectableElementView>> _listElements;

    GenderType Gender() const { return _currFocus->_gender; }

    void OnCreated() override;
    void OnActivated() override { _defaultElment->SetFocus(); }

private:
    void SetUnfocusAll(Ref<SelectableElementView> focused);

    Ref<SelectableElementView> _currFocus;
};

}
