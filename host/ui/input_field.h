#pragma once

#include "host/input/input.h"
#include "host/scene/builder.h"
#include "host/ui/button.h"
#include "host/ui/text.h"
#include "host/ui/text_editor.h"

namespace Moonpebble
{

struct InputFieldStyle
{
    ContentType Type = ContentType::Standard;
    /// 0 for none.
    int CharacterLimit = 0;
    std::string Placeholder;
    /// The placeholder is a paler copy of it.
    TextStyle Lettering{.Tint = Colors::BLACK, .Align = TextAlign::Left};
    Insets Padding{36, 12};
};

/// Text that a person types. A tap gives it the focus; Enter, Escape or a press elsewhere takes it away, and Tab passes
/// it to the next field.
class InputField : public Selectable
{
public:
    /// Adds the field and its labels to an object. Whatever that object draws is the field's background.
    static Ref<InputField> Build(Builder object, const InputFieldStyle& style);

    Event<const std::string&> ValueChanged;
    Event<> Focused;
    /// The focus was taken away, other than by deactivation.
    Event<const std::string&> EditEnded;
    /// Follows `EditEnded` when that was by Enter.
    Event<const std::string&> Submitted;

    /// Shows the value. Its look is free to change, its text is not.
    Ref<Text> Label;
    /// Drawn while the field is empty.
    Ref<Text> Placeholder;

    std::string Value() const { return _editor.Value(); }
    /// Filters and limits as typing does.
    void SetValue(std::string_view value);
    void SetValueWithoutNotify(std::string_view value);

    ContentType Type() const { return _editor.Type; }
    void SetType(ContentType type);
    int CharacterLimit() const { return _editor.CharacterLimit; }
    void SetCharacterLimit(int limit) { _editor.CharacterLimit = limit; }

    bool IsFocused() const;
    /// Takes the focus with the whole text selected.
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& pointer) override;
    void OnDeactivated() override;
    void Animate() override;

private:
    friend class TypingFocus;

    void OnKey(const KeyInput& key);
    void OnTyped(std::string_view text);
    /// Shows the editor's state, and tells of the value if it was edited.
    void Show(bool wasEdited);
    void MoveCaretByLine(int direction);
    void FocusNeighbour(int direction);
    void PlaceCaret();
    void ScrollToCaret();

    TextEditor _editor;
    Ref<Graphic> _caret;
    double _touchedAt = 0;
};

}
