#pragma once

#include "app/pages/page.h"
#include "host/scene/builder.h"

namespace Moonpebble
{

class Text;

inline namespace AppLayer
{

/// A message pop-up that a page record describes. It is a page itself: it loads its pictures and its buttons navigate.
class BaseGenericPopUp : public Page
{
public:
    Event<> Closed;
    Event<> Showed;
    Ref<SceneObject> _background;
    Ref<Text> _popupText;

    const Ref<Text>& PopupText() const { return _popupText; }

    void Show(bool isShown);
    void SetText(std::string_view message);
    void SetBackground(const ImageItem& background) { SetImageItem(background, _background); }

protected:
    /// Replaces what the button did: it closes the pop-up, follows its target, and then calls whatever `answer` holds.
    void BindAnswer(const ButtonItem& item, const Ref<Button>& button, const Callback<>& answer);
};

class GenericPopupOneButton : public BaseGenericPopUp
{
public:
    Callback<> OnButtonOk;
    Ref<Button> _buttonOk;

    void BuildPopup(const GenericPopupOneButtonItem& data, Callback<> onOk);
};

class GenericPopupTwoButtons : public GenericPopupOneButton
{
public:
    Callback<> OnButtonCancel;
    Ref<Button> _btnCancel;

    void BuildPopup(const GenericPopupTwoButtonsItem& data, Callback<> onOk, Callback<> onCancel);
};

class GenericPopupRandomTextTwoButtons : public GenericPopupTwoButtons
{
public:
    void BuildPopup(const std::optional<GenericPopupRandomTextTwoButtonsItem>& data, Callback<> onOk,
                    Callback<> onCancel);
};

/// A long text that scrolls, with two more buttons at its end.
class GenericPopupScrollButton : public GenericPopupOneButton
{
public:
    Ref<SceneObject> container;
    Ref<SceneObject> mask;
    Ref<Button> buttonLeft, buttonRight;

    void BuildPopup(const std::optional<GenericPopupScrollButtonsItem>& data, Callback<> onOk, Callback<> onLeft,
                    Callback<> onRight);
    void OnButtonClick(const std::string& buttonID, const std::string& targetPageID, const Callback<>& callback);

private:
    void BindSideButton(const ButtonItem& item, const Ref<Button>& button, Callback<> callback);
    void FitText();
};

Ref<GenericPopupOneButton> BuildGenericPopupOneButton(Builder root);
Ref<GenericPopupTwoButtons> BuildGenericPopupTwoButtons(Builder root);
Ref<GenericPopupRandomTextTwoButtons> BuildGenericPopupRandomText(Builder root);
Ref<GenericPopupScrollButton> BuildGenericPopupScrollButton(Builder root);

}
}
