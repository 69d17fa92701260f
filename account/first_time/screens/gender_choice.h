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
    GenderType Gender = GenderType::Girl;
    Ref<Button> BtnSelect;
    Ref<Image> ImgElement;
    SpritePtr SprtSelected, SprtUnselected;

    void OnCreated() override { BtnSelect->Clicked.Add(this, &SelectableElementView::SetFocus); }
    void SetFocus();
    void SetUnFocus() { ImgElement->Sprite = SprtUnselected; }
};

/// Keeps exactly one of its elements selected: the default one whenever it becomes active.
class ListenerForSelectedElementsView : public Component
{
public:
    Ref<SelectableElementView> DefaultElment;
    std::vector<Ref<SelectableElementView>> ListElements;

    GenderType Gender() const { return _currFocus->Gender; }

    void OnCreated() override;
    void OnActivated() override { DefaultElment->SetFocus(); }

private:
    void SetUnfocusAll(Ref<SelectableElementView> focused);

    Ref<SelectableElementView> _currFocus;
};

}
