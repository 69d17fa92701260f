/*
 * Shows the chosen option and builds the list of options afresh at each opening. Open puts an
 * overlay under the topmost object, BuildList fills it, and PlaceList fits it to the control, then
 * again in each Animate while the list is open. Picking a row closes the list and goes through
 * SetValue. An existing overlay is what counts as open, and _list and _rows are used only then.
 */
#include "host/ui/dropdown.h"

#include "host/scene/screen.h"
#include "host/ui/panel.h"
#include "host/ui/scroll_view.h"

namespace Moonpebble
{
namespace
{

constexpr float SIDE_PADDING = 36;
constexpr float ARROW_SIZE = 64;
/// Between the list and the control, the screen's edge, and its own rows.
constexpr float GAP = 12;
constexpr float ROW_RADIUS = 20;
constexpr float CHOSEN_ALPHA = 0.12f;
// The rows lie GAP inside the panel, so a radius of 20 + 12 keeps both curves concentric.
constexpr PanelStyle LIST_PANEL{.Radius = ROW_RADIUS + GAP, .Shadow = {Colors::BLACK.WithAlpha(0.3f)}};

}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // Open rows carry indices into the old options, so they go first. The value is then clamped to
    // the new ones.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::AddOption(std::string option)
{
    _options.push_back(std::move(option));
    SetOptions(std::move(_options));
}

void Dropdown::SetValue(int index)
{
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // The order of the limits matters: without options the upper one is -1, and the outer max
    // still gives 0. With three options, 7 becomes 2.
    _value = std::max(std::min<int>(index, std::ssize(_options) - 1), 0);
    Caption->SetValue(ChosenOption());
}

void Dropdown::Open()
{
    if (IsOpen() || _options.empty() || !CanBeUsed())
        return;
    // Climbs to the top, so that the overlay is not confined by the control's own parents.
    Ref<SceneObject> top = Object();
    while (top->Parent())
        top = top->Parent();
    _overlay = Builder::Build(top, [this](Builder overlay) { BuildList(overlay); });
    PlaceList();
}

void Dropdown::Close()
{
    // Emptied before Destroy, so that the list already counts as closed during it and a further
    // Close does nothing.
    if (const Ref<SceneObject> overlay = std::exchange(_overlay, {}))
        overlay->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    Open();
}

void Dropdown::OnDeactivated()
{
    Selectable::OnDeactivated();
    Close();
}

void Dropdown::Animate()
{
    Selectable::Animate();
    // The control may move or become unusable while its list is open.
    if (IsOpen())
        CanBeUsed() ? PlaceList() : Close();
}

std::vector<Ref<SceneObject>> Dropdown::Items() const
{
    return IsOpen() ? _rows->Children() : std::vector<Ref<SceneObject>>();
}

void Dropdown::AddParts(Builder object, const TextStyle& lettering)
{
    PressedScale = 1;
    DisabledTint = Colors::WHITE;
    const Insets besideArrow{SIDE_PADDING, 0, SIDE_PADDING + ARROW_SIZE + GAP, 0};
    Caption = object.Child("Label").Stretch(besideArrow).Label("", lettering.Fitted());
    Arrow = object.Child("Arrow").At(MiddleRight, {SIDE_PADDING, 0}).Size(ARROW_SIZE).Picture(Fit::Contain);

    // Stays inactive: its parts are only read, for the look of the rows and the height of the
    // list.
    const Builder model = object.Child("Template").Inactive();
    TemplateLayout = model.Add<LayoutElement>(LayoutElement::Wishes{});
    ItemBackground = model.Child("Item Background").Picture();
    ItemLabel = model.Child("Item Label").Label("", lettering);
}

void Dropdown::BuildList(Builder overlay)
{
    overlay.Named("Dropdown List").Stretch().With<LayoutElement>(LayoutElement::Wishes{.IgnoreLayout = true});
    overlay.Child("Outside").Stretch().Add<PressEvents>()->Click.Add(this, &Dropdown::Close);

    const Builder list = overlay.Child("List").Fill(LIST_PANEL).Blocker();
    const Builder viewport = list.Child("Viewport").Stretch(GAP).Clipped();
    const Builder rows = viewport.Child("Content").Edge(Top, 0).Pivot(Top).With<SizeFitter>(Axis::Vertical);
    rows.Add<LineLayout>(LineStyle{.Direction = Axis::Vertical, .Alignment = Top, .StretchAcross = true});
    viewport.Add<ScrollView>()->Content = rows;
    for (int index = 0; index < std::ssize(_options); ++index)
        BuildItem(rows.Child("Item " + std::to_string(index)).Size(Place().Size()), index);
    _list = list;
    _rows = rows;
}

void Dropdown::BuildItem(Builder item, int index)
{
    item.Child("Item Background").Stretch().Picture(Fit::Stretch, ROW_RADIUS)->Texture = ItemBackground->Texture;
    if (index == _value)
        item.Child("Item Checkmark").Stretch().Fill(ItemLabel->Tint.WithAlpha(CHOSEN_ALPHA), ROW_RADIUS);
    // The list is inset by GAP already, so 12 + 24 puts the text at the caption's 36.
    item.Child("Item Label").Stretch({SIDE_PADDING - GAP, 0}).Label(_options[index], ItemLabel->Style().Fitted());

    const auto button = item.Button();
    button->PressedScale = 1;
    button->Clicked.Add(this, [this, index] {
        // Closes first, so that a ValueChanged handler finds the list closed and may open it anew.
        Close();
        SetValue(index);
    });
}

/// Below the control, unless it only fits better above.
void Dropdown::PlaceList()
{
    const Rect control = Place().WorldRect();
    // An empty control has no scale to measure, and its width is divided by below.
    if (control.IsEmpty())
        return;
    const float pixelsPerUnit = control.Width() / Place().Size().x;
    const float margin = GAP * pixelsPerUnit;
    const float rows = TemplateLayout->Wanted().Height.value_or(PreferredSize(*_rows, Axis::Vertical));
    const float wanted = rows * pixelsPerUnit + 2 * margin;
    // The y axis points up, so Min.y is the room below. One margin goes beside the control, one at
    // the screen's edge. At one pixel a unit, on a screen 1440 high, a control from 300 to 400 has
    // 276 below and 1016 above; rows of 500 want 524 and open above.
    const float below = control.Min.y - 2 * margin;
    const float above = Screen::Size().y - control.Max().y - 2 * margin;
    const bool drops = wanted <= below || below >= above;
    const float height = std::min(wanted, drops ? below : above);

    Placement& list = _list->Place();
    // Divides out the overlay's own scale, so that a unit in the list is as large as one in the
    // control.
    list.SetScale(pixelsPerUnit / glm::length(_overlay->Place().ToWorld().Linear[0]));
    list.SetSizeDelta(Vec2(control.Width(), height) / pixelsPerUnit);
    // Half of both heights and a margin lie between the centres. In the example that is 312 + 12 =
    // 324, which puts the list's lower edge at 412, 12 above the control.
    list.SetPosition(control.Center() + Vec2(0, drops ? -1 : 1) * ((control.Height() + height) / 2 + margin));
}

}
