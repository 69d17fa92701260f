/*
 * Fills generic pop-ups from records and runs their answers. BuildPopup hides the pop-up, sets
 * picture and text and binds the buttons; Show(true) must follow to display it. An answer button
 * closes the pop-up first, then navigates, then calls the stored callback, while the side buttons
 * of the scrolling variant navigate and call back without closing.
 */
#include "app/generic_popups/generic_popups.h"

#include "app/launch/app_manager.h"
#include "app/texts/fonts_manager.h"
#include "framework/safe_raise.h"
#include "host/core/random.h"
#include "host/ui/button.h"
#include "host/ui/scroll_view.h"

namespace Moonpebble::inline AppLayer
{

void BaseGenericPopUp::Show(bool isShown)
{
    // Events mark real changes only: a second Show(false) raises no second Closed.
    if (Object()->IsActiveInHierarchy() == isShown)
        return;
    SetObjectActive(isShown);
    SafeRaise(isShown ? Showed : Closed);
}

void BaseGenericPopUp::SetText(std::string_view message)
{
    SetStyledText(_popupText, message, Model::TextLabelsIDs::GENERIC_POPUP);
}

void BaseGenericPopUp::BindAnswer(const ButtonItem& item, const Ref<Button>& button, const Callback<>& answer)
{
    SetImageItem(item.image, button->Object());
    PreloadPageData(item.targetPageID);
    // Pop-ups are reused; without clearing, the answers to earlier records would run too.
    button->Clicked.Clear();
    // The item is copied, since the record may be gone by the time of the click. The answer is
    // held by reference, so it must be a member that lives as long as the button's handler.
    button->Clicked.Add(this, [this, item, &answer] {
        Show(false);
        OnButtonItemClick(item);
        SafeRaise(answer);
    });
}

void GenericPopupOneButton::BuildPopup(const GenericPopupOneButtonItem& data, Callback<> onOk)
{
    // Hides without raising Closed, and lets the following Show(true) see a change.
    SetObjectActive(false);
    SetBackground(data.background);
    SetText(data.text);
    // May come before the assignment, as the handler reads OnButtonOk only when clicked.
    BindAnswer(data.btnOk, _buttonOk, OnButtonOk);
    OnButtonOk = std::move(onOk);
}

void GenericPopupTwoButtons::BuildPopup(const GenericPopupTwoButtonsItem& data, Callback<> onOk, Callback<> onCancel)
{
    GenericPopupOneButton::BuildPopup(data, std::move(onOk));
    BindAnswer(data.btnCancel, _btnCancel, OnButtonCancel);
    OnButtonCancel = std::move(onCancel);
}

void GenericPopupRandomTextTwoButtons::BuildPopup(const std::optional<GenericPopupRandomTextTwoButtonsItem>& data,
                                                  Callback<> onOk, Callback<> onCancel)
{
    // Without a record the error is reported and the pop-up stays as it was.
    if (!data)
        return AppManager::Instance()->OnError("GenericPopupTwoButtonsItem: BuildPopup - popupData is null");
    GenericPopupTwoButtons::BuildPopup(*data, std::move(onOk), std::move(onCancel));
    // Replaces the text that the base call set; with no texts to pick from, that one stays.
    if (!data->texts.empty())
        SetText(Random::Pick(data->texts));
}

void GenericPopupScrollButton::BuildPopup(const std::optional<GenericPopupScrollButtonsItem>& data, Callback<> onOk,
                                          Callback<> onLeft, Callback<> onRight)
{
    if (!data)
        return AppManager::Instance()->OnError("GenericPopupScrollButtons: BuildPopup - popupData is null");
    BindSideButton(data->btnLeft, buttonLeft, std::move(onLeft));
    BindSideButton(data->btnRight, buttonRight, std::move(onRight));
    GenericPopupOneButton::BuildPopup(*data, std::move(onOk));
    // Comes last because it measures the text that the base call has just set.
    FitText();
}

void GenericPopupScrollButton::OnButtonClick(const std::string& buttonID, const std::string& targetPageID,
                                             const Callback<>& callback)
{
    OnButtonItemClick(buttonID, targetPageID);
    SafeRaise(callback);
}

void GenericPopupScrollButton::BindSideButton(const ButtonItem& item, const Ref<Button>& button, Callback<> callback)
{
    SetImageItem(item.image, button->Object());
    PreloadPageData(item.targetPageID);
    button->Clicked.Add(this, [=, this] { OnButtonClick(item.ID, item.targetPageID, callback); });
}

void GenericPopupScrollButton::FitText()
{
    constexpr float TEXT_SLACK = 8;
    // The height a button needs below the text: laid out 250 high at -20, it takes 250 + 20 = 270.
    // A text measured at 992 becomes 1000 with the slack, and the container 1270.
    const auto roomFor = [](const Ref<Button>& button) {
        return button->Place().Size().y - button->Place().AnchoredPosition().y;
    };
    const float textHeight = _popupText->PreferredHeight() + TEXT_SLACK;
    const float height = textHeight + std::max(roomFor(buttonLeft), roomFor(buttonRight));
    _popupText->Place().SetSizeDelta({0, textHeight});

    Placement& content = container->Place();
    // Content shorter than the mask is centred in it; otherwise it is anchored to the mask's
    // bottom edge.
    const float anchor = mask->Place().Size().y > height ? 0.5f : 0;
    content.SetSizeDelta({0, height});
    content.SetAnchors({0, anchor}, {1, anchor});
    content.SetAnchoredPosition({});
    // Reading starts at the top.
    mask->GetComponent<ScrollView>()->SetNormalizedPosition(1);
}

}
