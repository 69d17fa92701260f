#pragma once

#include <string>
#include <string_view>

namespace Moonpebble
{

enum class ContentType
{
    Standard,
    /// Takes line feeds.
    MultiLine,
    /// Takes digits only.
    Integer,
    /// Takes only characters that can stand in an address, one "@" and no two points in a row.
    EmailAddress,
    /// Shown as dots.
    Password,
};

/// The text and caret of an input field, and the rules for changing them. Positions count characters.
class TextEditor
{
public:
    ContentType Type = ContentType::Standard;
    /// In 16-bit units; 0 for none.
    int CharacterLimit = 0;

    std::string Value() const;
    /// Filters and limits as typing does, and leaves the caret at the end.
    void SetValue(std::string_view value);
    /// `Value`, masked for a password.
    std::string Shown() const;
    std::size_t Length() const { return _text.size(); }

    std::size_t Caret() const { return _caret; }
    void MoveCaret(std::ptrdiff_t position);
    /// The next edit replaces the whole text.
    void SelectAll() { _isAllSelected = !_text.empty(); }
    bool IsAllSelected() const { return _isAllSelected; }

    /// Each returns whether anything was edited.
    bool Insert(std::string_view typed);
    bool Backspace();
    bool Delete();

private:
    bool Accepts(char32_t character) const;
    bool EraseSelection();

    std::u32string _text;
    std::size_t _caret = 0;
    bool _isAllSelected = false;
};

}
