#include "account/first_time/screens/code_entry.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

bool INPTContainerView::IsValid() const
{
    return std::ranges::none_of(_inputFields, [](const Ref<InputField>& field) { return field->Value().empty(); });
}

std::string INPTContainerView::GetCode() const
{
    std::string code;
    for (const Ref<InputField>& field : _inputFields)
        code += field->Value();
    return code;
}

void INPTContainerView::ClearFields()
{
    for (const Ref<InputField>& field : _inputFields)
        field->SetValue("");
}

void INPTContainerView::OnCreated()
{
    UiElementBase::OnCreated();
    for (std::size_t index = 0; index < _inputFields.size(); ++index)
        _inputFields[index]->ValueChanged.Add(this, [this, index] { UpdateFields(index); });
}

void INPTContainerView::OnActivated()
{
    UiElementBase::OnActivated();
    _currInputField = _inputFields.at(0);
}

void INPTContainerView::Update()
{
    const bool isFocused = _currInputField->IsFocused();
    if (!std::exchange(_isFocused, isFocused) && isFocused)
        SafeRaise(OnFocused);
}

void INPTContainerView::UpdateFields(std::size_t index)
{
    _inputFields[index]->Unfocus();
    if (index + 1 == _inputFields.size())
        return SafeRaise(OnUpdateFields);
    _currInputField = _inputFields[index + 1];
    _currInputField->Focus();
}

void INPTAndroidContainerView::OnCreated()
{
    UiElementBase::OnCreated();
    _inputField->ValueChanged.Add(this, &INPTAndroidContainerView::UpdateField);
}

void INPTAndroidContainerView::UpdateField()
{
    SafeRaise(OnUpdateFields);
}

}
