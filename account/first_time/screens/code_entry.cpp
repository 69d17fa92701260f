#include "account/first_time/screens/code_entry.h"

#include "framework/safe_raise.h"

namespace Moonpebble::inline Pages
{

bool INPTContainerView::IsValid() const
{
    return std::ranges::none_of(InputFields, [](const Ref<InputField>& field) { return field->Value().empty(); });
}

std::string INPTContainerView::GetCode() const
{
    std::string code;
    for (const Ref<InputField>& field : InputFields)
        code += field->Value();
    return code;
}

void INPTContainerView::ClearFields()
{
    for (const Ref<InputField>& field : InputFields)
        field->SetValue("");
}

void INPTContainerView::OnCreated()
{
    UiElementBase::OnCreated();
    for (std::size_t index = 0; index < InputFields.size(); ++index)
        InputFields[index]->ValueChanged.Add(this, [this, index] { UpdateFields(index); });
}

void INPTContainerView::OnActivated()
{
    UiElementBase::OnActivated();
    _currInputField = InputFields.at(0);
}

void INPTContainerView::Update()
{
    const bool isFocused = _currInputField->IsFocused();
    if (!std::exchange(_isFocused, isFocused) && isFocused)
        SafeRaise(OnFocused);
}

void INPTContainerView::UpdateFields(std::size_t index)
{
    InputFields[index]->Unfocus();
    if (index + 1 == InputFields.size())
        return SafeRaise(OnUpdateFields);
    _currInputField = InputFields[index + 1];
    _currInputField->Focus();
}

void INPTAndroidContainerView::OnCreated()
{
    UiElementBase::OnCreated();
    Field->ValueChanged.Add(this, &INPTAndroidContainerView::UpdateField);
}

void INPTAndroidContainerView::UpdateField()
{
    SafeRaise(OnUpdateFields);
}

}
