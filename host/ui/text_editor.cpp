/*
 * Edits a field's text as whole UTF-32 characters and converts to and from UTF-8 at its edges.
 * Typing, pasting and SetValue all go through Insert, which asks Accepts about each character and
 * counts the length in UTF-16 units. The selection is all or nothing, and each edit first tries
 * EraseSelection. The caret stays between 0 and the text's length.
 */
#include "host/ui/text_editor.h"

#include <algorithm>

#include "host/text/utf8.h"

namespace Moonpebble
{
namespace
{

/// Keeps a careless paste from stalling the frame.
constexpr std::size_t MAX_LENGTH = 16000;
constexpr char32_t PASSWORD_MASK = U'•';

bool IsDigit(char32_t character)
{
    return character >= '0' && character <= '9';
}

bool IsAddressCharacter(char32_t character)
{
    const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    // "@" and "." are not in this set, because Accepts decides on both before it calls this.
    return isLetter || IsDigit(character) ||
           std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(character) != std::u32string_view::npos;
}

std::size_t Utf16Units(char32_t character)
{
    // Characters above 0xFFFF take a surrogate pair in UTF-16.
    return character > 0xFFFF ? 2 : 1;
}

}

std::string TextEditor::Value() const
{
    return Utf8::Encode(_text);
}

// Erases before inserting, so a value whose characters are all refused leaves the text empty,
// whereas Insert alone would keep the old text.
void TextEditor::SetValue(std::string_view value)
{
    SelectAll();
    EraseSelection();
    Insert(value);
}

std::string TextEditor::Shown() const
{
    return Type == ContentType::Password ? Utf8::Encode(std::u32string(_text.size(), PASSWORD_MASK)) : Value();
}

void TextEditor::MoveCaret(std::ptrdiff_t position)
{
    // The position is signed, so a step left from 0 arrives as -1 and ends at 0.
    _caret = std::clamp<std::ptrdiff_t>(position, 0, std::ssize(_text));
    _isAllSelected = false;
}

bool TextEditor::Insert(std::string_view typed)
{
    // Work on a copy: input that is refused altogether must not cost the selected text.
    TextEditor edited = *this;
    edited.EraseSelection();

    const std::size_t limit = CharacterLimit > 0 ? CharacterLimit : MAX_LENGTH;
    const std::size_t start = edited._caret;
    std::size_t units = Utf8::Utf16Length(edited.Value());
    for (const char32_t character : Utf8::Decode(typed))
    {
        // Asks the copy, which already holds the earlier characters of this input: an address
        // pasted as "a@b@c" becomes "a@bc". Refused characters do not count towards the limit.
        if (!edited.Accepts(character))
            continue;
        // Stops at the first character that does not fit instead of trying shorter ones after it.
        // With a limit of 5 and "abc" present, "d", a two-unit emoji and "e" add only "d".
        if ((units += Utf16Units(character)) > limit)
            break;
        edited._text.insert(edited._caret++, 1, character);
    }

    if (edited._caret == start)
        return false;
    *this = std::move(edited);
    return true;
}

bool TextEditor::Backspace()
{
    if (EraseSelection())
        return true;
    if (_caret == 0)
        return false;
    _text.erase(--_caret, 1);
    return true;
}

bool TextEditor::Delete()
{
    if (EraseSelection())
        return true;
    if (_caret == _text.size())
        return false;
    _text.erase(_caret, 1);
    return true;
}

bool TextEditor::Accepts(char32_t character) const
{
    // Drops control characters, so a pasted CR LF keeps just its line feed in a multi-line field
    // and loses both elsewhere.
    if (character < ' ' || character == 0x7F)
        return character == '\n' && Type == ContentType::MultiLine;
    if (Type == ContentType::Integer)
        return IsDigit(character);
    if (Type != ContentType::EmailAddress)
        return true;

    if (character == '@')
        return _text.find('@') == _text.npos;
    // Looks at both neighbours of the caret. At the end of the text, _text[_caret] is the string's
    // terminating null, so the read is valid.
    if (character == '.')
        return (_caret == 0 || _text[_caret - 1] != '.') && _text[_caret] != '.';
    return IsAddressCharacter(character);
}

bool TextEditor::EraseSelection()
{
    if (!_isAllSelected)
        return false;
    _text.clear();
    MoveCaret(0);
    return true;
}

}
