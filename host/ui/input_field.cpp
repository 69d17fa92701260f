/*
 * Turns key presses, typed text and taps into edits of the text editor that each field holds, and
 * shows the result through a label, a placeholder and a caret. One shared service refers to the
 * focused field and passes the keys to it, so moving the focus means replacing that reference. An
 * edit reaches the editor first and then `Show`, which copies the editor's state to the labels and
 * tells of a changed value. The caret and the scrolling follow later, in `Animate`, from the
 * label's layout.
 */
#include "host/ui/input_field.h"

#include "host/core/time.h"
#include "host/fonts/text_layout.h"
#include "host/input/keyboard.h"
#include "host/scene/scene.h"
#include "host/ui/panel.h"
#include "host/ui/pointer_router.h"
#include "host/ui/scene_walk.h"

namespace Moonpebble
{
namespace
{

constexpr float CARET_WIDTH = 4;
constexpr double BLINK_PERIOD = 1.1;
constexpr float SELECTION_ALPHA = 0.2f;
constexpr float PLACEHOLDER_ALPHA = 0.45f;

Rect BoundsOf(const TextLayout& layout)
{
    // Starts inside out, so that the first line sets both corners.
    Vec2 min(UNBOUNDED), max(-UNBOUNDED);
    for (const TextLine& line : layout.Lines)
    {
        min = glm::min(min, line.Bounds.Min);
        max = glm::max(max, line.Bounds.Max());
    }
    return Rect::Between(min, max);
}

}

/// Sends the keys to the one field that has the focus.
class TypingFocus final : public FrameService
{
public:
    Ref<InputField> Field;

    TypingFocus()
    {
        auto& input = Service<Input>();
        input.KeyPressed.Add(this, [this](const KeyInput& key) { Field ? Field->OnKey(key) : void(); });
        input.TextTyped.Add(this, [this](const std::string& text) { Field ? Field->OnTyped(text) : void(); });
        Service<PointerRouter>().Pressed.Add(this, [this](const Ref<SceneObject>& hit) {
            // A press on something inside the field, such as its label, finds the field among the
            // parents and keeps the focus. A press on nothing ends it.
            if (Field && (!hit || hit->GetComponentInParent<InputField>() != Field))
                Field->Unfocus();
        });
    }

    /// The keyboard stays until the finger is lifted. It would flicker between two fields, and a page that it has
    /// pushed up would drop away under a pressed button.
    void Pump() override
    {
        const auto& input = Service<Input>();
        if (Field)
            Service<Keyboard>().Open(this);
        else if (!input.IsMouseHeld() && input.Touches().empty())
            Service<Keyboard>().Close(this);
    }
};

Ref<InputField> InputField::Build(Builder object, const InputFieldStyle& style)
{
    TextStyle lettering = style.Lettering;
    lettering.RichText = false;
    if (style.Type == ContentType::MultiLine)
        lettering.Vertical = VerticalAlign::Top;
    // Copied after the alignment is settled, so that the placeholder starts where the typed text
    // will.
    const TextStyle pale = lettering.Tinted(lettering.Tint.WithAlpha(PLACEHOLDER_ALPHA)).Fitted();

    const auto field = object.Add<InputField>();
    const Builder viewport = object.Child("Viewport").Stretch(style.Padding).Clipped();
    field->Placeholder = viewport.Child("Placeholder").Stretch({CARET_WIDTH, 0}).Label(style.Placeholder, pale);
    const Builder label = viewport.Child("Text").Stretch({CARET_WIDTH, 0});
    field->Label = label.Label("", lettering);
    // As a child of the label the caret moves along when the text scrolls. It stays hidden until
    // `Animate` finds the field focused.
    field->_caret = label.Child("Caret").Offset(0, 0, TopLeft).Inactive().Add<Panel>();

    field->PressedScale = 1;
    field->PressedTint = Colors::WHITE;
    field->SetCharacterLimit(style.CharacterLimit);
    // `SetType` calls `Show`, which writes to both labels, so they have to exist by now.
    field->SetType(style.Type);
    return field;
}

void InputField::SetValue(std::string_view value)
{
    const std::string before = Value();
    _editor.SetValue(value);
    // Compared after the editor has taken the value, so text that comes out the same as before
    // raises no event.
    Show(Value() != before);
}

void InputField::SetValueWithoutNotify(std::string_view value)
{
    _editor.SetValue(value);
    Show(false);
}

void InputField::SetType(ContentType type)
{
    _editor.Type = type;
    Show(false);
}

bool InputField::IsFocused() const
{
    return Service<TypingFocus>().Field == this;
}

void InputField::Focus()
{
    // A field that already has the focus is left alone, so a second tap doesn't select the whole
    // text again.
    if (IsFocused() || !CanBeUsed())
        return;
    // Swapped before any event is raised: a handler of the previous field's `EditEnded` already
    // finds this field focused.
    const Ref<InputField> previous = std::exchange(Service<TypingFocus>().Field, this);
    _editor.MoveCaret(_editor.Length());
    _editor.SelectAll();
    Show(false);
    if (previous)
        previous->EditEnded.Raise(previous->Value());
    Focused.Raise();
}

void InputField::Unfocus()
{
    if (!IsFocused())
        return;
    // Cleared before the event, so that a handler may call `Focus` again and have it take effect.
    Service<TypingFocus>().Field = {};
    EditEnded.Raise(Value());
}

void InputField::OnPointerClick(const PointerEvent& pointer)
{
    // `Focus` does nothing for a field that can't be used, hence the check of `IsFocused` after
    // it.
    Focus();
    // A box for one character can only be typed over.
    if (!IsFocused() || CharacterLimit() == 1)
        return;
    const Rect box = Label->Place().LocalRect();
    // The layout counts from the label's top left corner with y upwards, so points in the text
    // have a negative y. In a box from (-100, -20) to (100, 20), a tap at (-60, 5) becomes (40,
    // -15).
    const Vec2 point = Label->Place().ToWorld().Inverse(pointer.Position) - (box.Min + box.Size * TopLeft);
    _editor.MoveCaret(Label->Layout().IndexAt(point));
    Show(false);
}

void InputField::OnDeactivated()
{
    Selectable::OnDeactivated();
    // Lets go of the focus without raising `EditEnded`.
    if (auto* focus = FindService<TypingFocus>(); focus && focus->Field == this)
        focus->Field = {};
}

void InputField::Animate()
{
    Selectable::Animate();
    if (IsFocused() && !CanBeUsed())
        Unfocus();
    // Asked anew, since `Unfocus` may just have changed the answer.
    _caret->SetObjectActive(IsFocused());
    if (IsFocused())
    {
        PlaceCaret();
        ScrollToCaret();
    }
    else
        Label->Place().SetAnchoredPosition({});
}

void InputField::OnKey(const KeyInput& key)
{
    // Signed, so that a step left from 0 gives -1 and not a huge wrapped number.
    const auto caret = static_cast<std::ptrdiff_t>(_editor.Caret());
    // Edits return through a `Show` of their own that can report a change. Moves of the caret
    // break to the last line, which reports none.
    switch (key.Pressed)
    {
    case Key::Enter:
        if (Type() == ContentType::MultiLine)
            return OnTyped("\n");
        Unfocus();
        // Read after `Unfocus`, so a value that an `EditEnded` handler has set is the one
        // submitted.
        return Submitted.Raise(Value());
    case Key::Escape: return Unfocus();
    case Key::Tab: return FocusNeighbour(key.Shift ? -1 : 1);
    case Key::Backspace: return Show(_editor.Backspace());
    case Key::Delete: return Show(_editor.Delete());
    // With the whole of "abcd" selected and the caret at 4, this goes to 0 and not to 3.
    case Key::Left: _editor.MoveCaret(_editor.IsAllSelected() ? 0 : caret - 1); break;
    case Key::Right: _editor.MoveCaret(caret + 1); break;
    case Key::Up: MoveCaretByLine(1); break;
    case Key::Down: MoveCaretByLine(-1); break;
    case Key::Home: _editor.MoveCaret(0); break;
    case Key::End: _editor.MoveCaret(_editor.Length()); break;
    case Key::Console: break;
    }
    Show(false);
}

void InputField::OnTyped(std::string_view text)
{
    Show(_editor.Insert(text));
}

void InputField::Show(bool wasEdited)
{
    // The caret counts the characters of the value, so none of them may be taken for a tag.
    Label->SetStyle(Label->Style()
                        .With(&TextStyle::RichText, false)
                        .With(&TextStyle::HebrewIsReversed, false)
                        .With(&TextStyle::Wraps, Type() == ContentType::MultiLine));
    Label->SetValue(_editor.Shown());
    Placeholder->SetEnabled(_editor.Length() == 0);
    // Restarts the blinking, so the caret is lit right after a key or a tap.
    _touchedAt = Time::RealNow();
    // Comes last, so that handlers find the labels up to date.
    if (wasEdited)
        ValueChanged.Raise(Value());
}

void InputField::MoveCaretByLine(int direction)
{
    const Rect caret = Label->Layout().CaretAt(_editor.Caret());
    // Aims one caret height above or below the caret's middle. From a middle at y = -15 and a
    // height of 30, direction -1 aims at y = -45.
    _editor.MoveCaret(Label->Layout().IndexAt(caret.Center() + Vec2(0, caret.Height() * direction)));
}

void InputField::FocusNeighbour(int direction)
{
    Ref<SceneObject> top = Object();
    while (top->Parent())
        top = top->Parent();
    auto fields = top->GetComponentsInChildren<InputField>();
    // This field stays in the list even if it can't be used itself, so the search below finds it.
    std::erase_if(fields, [this](const Ref<InputField>& field) {
        return field != this && !(field->CanBeUsed() && InheritanceOf(*field->Object()).TakesPointer);
    });
    const auto own = std::find(fields.begin(), fields.end(), this) - fields.begin();
    // Adding the count keeps the remainder from going negative: from field 0 of 3, direction -1
    // gives (0 - 1 + 3) % 3 = 2, the last. A lone field arrives at itself, where `Focus` does
    // nothing.
    fields[(own + direction + std::ssize(fields)) % std::ssize(fields)]->Focus();
}

void InputField::PlaceCaret()
{
    const bool isSelection = _editor.IsAllSelected();
    // Lit for the first 0.55 of every 1.1 seconds since the last touch.
    const bool isLit = std::fmod(Time::RealNow() - _touchedAt, BLINK_PERIOD) < BLINK_PERIOD / 2;
    // The same panel serves as the selection, spread over all the lines.
    const Rect area = isSelection ? BoundsOf(Label->Layout()) : Label->Layout().CaretAt(_editor.Caret());
    _caret->Tint = Label->Tint.WithAlpha(isSelection ? SELECTION_ALPHA : isLit ? 1 : 0);
    _caret->Place().SetAnchoredPosition(area.Center());
    _caret->Place().SetSizeDelta(area.Size + Vec2(CARET_WIDTH, 0));
}

void InputField::ScrollToCaret()
{
    Placement& place = Label->Place();
    // The visible part in the layout's coordinates: for a size of (300, 40) it runs from (0, -40)
    // to (300, 0).
    const Rect view{{0, -place.Size().y}, place.Size()};
    const Rect text = BoundsOf(Label->Layout());
    const Rect caret = Label->Layout().CaretAt(_editor.Caret());

    // No further than shows the text's own ends, and then as far as the caret needs.
    Vec2 shift = glm::clamp(place.AnchoredPosition(), glm::min(view.Max() - text.Max(), 0.0f),
                            glm::max(view.Min - text.Min, 0.0f));
    // In a view 300 wide with no shift yet, a caret at x = 400 gives min(0, 300 - 400) = -100,
    // which brings it to the right edge.
    shift = glm::min(glm::max(shift, view.Min - caret.Min), view.Max() - caret.Max());
    place.SetAnchoredPosition({shift.x, Type() == ContentType::MultiLine ? shift.y : 0});
}

}
