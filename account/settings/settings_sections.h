#pragma once

#include "account/common/scroll_object_controller.h"
#include "host/ui/accordion.h"
#include "host/ui/dropdown.h"
#include "host/ui/input_field.h"
#include "host/ui/scroll_view.h"

// The parts of the sections that the settings page runs itself.

namespace Moonpebble::inline Pages
{

struct MyAccountSection
{
    Ref<SceneObject> Section;
    Ref<Text> _txtMyAccountTitle, _txtMyAccountSubtitle, _txtMyAccountEmailValue, _txtMyAccountSubtitle4;
    /// The one for somebody who is signed in, the other for a guest.
    Ref<Button> BtnLogOut, BtnLogInRegular;
};

/// A question of the help list.
class AccordionHeaderController : public Component
{
public:
    Ref<Text> textLabel;
    Ref<SceneObject> MenuStripImage, ClosedStateImage, OpenedStateImage;

    void ToggleImage() { ShowArrow(!OpenedStateImage->IsActiveSelf()); }
    void OnCreated() override { ShowArrow(false); }

private:
    void ShowArrow(bool isOpen) const
    {
        OpenedStateImage->SetActive(isOpen);
        ClosedStateImage->SetActive(!isOpen);
    }
};

/// Its answer.
struct AccordionContentController : Component
{
    Ref<Text> textLabel;
};

struct HelpSection
{
    Ref<SceneObject> Section;
    Ref<Text> HelpTitle;
    Ref<Accordion> HelpAccordionController;
    Ref<ScrollView> HelpScrollRect;
    Template<AccordionHeaderController> AccordionHeader_Template;
    Template<AccordionContentController> AccordionContent_Template;
};

/// A field of the contact form with its warning.
struct ContactUsInputHint
{
    Ref<InputField> Input;
    Ref<Text> hintText;
    /// Never drawn: they hold the field's two backgrounds.
    Ref<RawImage> HolderImage, HintHolderImage;

    void ShowValid(bool isValid) const
    {
        Input->GetComponent<RawImage>()->Texture = (isValid ? HolderImage : HintHolderImage)->Texture;
        hintText->SetObjectActive(!isValid);
    }
};

struct ContactSection
{
    Ref<SceneObject> Section;
    Ref<Text> TextSectionTitle, TextUserID, TextSubject, TextMessage;
    ContactUsInputHint InputFieldName, InputFieldEmail, InputFieldMessage;
    Ref<Dropdown> DropDownSubjects;
    Ref<Button> BtnSendEnabled;
    Ref<ScrollObjectController> scrollController;
    Ref<KeyboardEventsHandler> KeyboardEventsHandlerComponent;
};

}
