#pragma once

#include "framework/views/ui_element_base.h"
#include "host/ui/ui.h"

namespace Moonpebble::inline Pages
{

class IInptGetter
{
public:
    Event<> OnUpdateFields, OnFocused;

    virtual ~IInptGetter() = default;
    /// Whether the code is complete.
    virtual bool IsValid() const = 0;
    virtual std::string GetCode() const = 0;
};

class IInptBehaviour : public IInptGetter
{
public:
    virtual void ClearFields() = 0;
};

/// A field for each character. Any change of one passes the focus on; that of the last raises `OnUpdateFields`.
class INPTContainerView : public UiElementBase, public IInptBehaviour
{
public:
    std::vector<Ref<InputField>> _inputFields;

    bool IsValid() const override;
    std::string GetCode() const override;
    void ClearFields() override;

    void OnCreated() override;
    void OnActivated() override;
    void Update() override;

private:
    void UpdateFields(std::size_t index);

    Ref<InputField> _currInputField;
    bool _isFocused = false;
};

/// One field, whose character limit is the length of the code. It never raises `OnFocused`.
class INPTAndroidContainerView : public UiElementBase, public IInptBehaviour
{
public:
    Ref<InputField> _inputField;

    bool IsValid() const override { return std::ssize(GetCode()) == _inputField->CharacterLimit(); }
    std::string GetCode() const override { return _inputField->Value(); }
    void ClearFields() override { _inputField->SetValue(""); }

    void OnCreated() override;

private:
    void UpdateField();
};

}
