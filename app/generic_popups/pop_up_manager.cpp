/*
 * Lends pooled pop-ups to callers and stacks the open ones. ShowPopUp takes one by type, fills it
 * and shows it; its Closed event puts it back in the pool and reveals the next newest. UpdateUi
 * turns the manager itself off when nothing is open.
 */
#include "app/generic_popups/pop_up_manager.h"

#include "host/core/services.h"

namespace Moonpebble::inline AppLayer
{

Ref<PopUpManager> PopUpManager::Instance()
{
    return SingletonRef<PopUpManager>();
}

void PopUpManager::OnCreated()
{
    SingletonRef<PopUpManager>() = this;
    // Takes the templates as they are now, so replacements must be set before this runs.
    _mapTemplates = {{PopUpType::OneButton, _popUpOneButtonTemplate},
                     {PopUpType::TwoButtons, _popUpTwoButtonsTemplate}};
    UpdateUi();
}

void PopUpManager::ShowPopUp(const Page::GenericPopupOneButtonItem& data, Callback<> onClicked)
{
    const auto popup = GetPopUpForShowing(PopUpType::OneButton).As<GenericPopupOneButton>();
    popup->BuildPopup(data, std::move(onClicked));
    popup->Show(true);
    UpdateUi();
}

void PopUpManager::ShowPopUp(const Page::GenericPopupTwoButtonsItem& data, Callback<> onOk, Callback<> onCancel)
{
    const auto popup = GetPopUpForShowing(PopUpType::TwoButtons).As<GenericPopupTwoButtons>();
    popup->BuildPopup(data, std::move(onOk), std::move(onCancel));
    popup->Show(true);
    UpdateUi();
}

Ref<BaseGenericPopUp> PopUpManager::GetPopUpForShowing(PopUpType type)
{
    auto& pool = _popUpPool[type];
    // A new pop-up is made only when none of this type is free, so the pool grows to the largest
    // number open together.
    if (pool.empty())
        IncreasePopUpPool(type);
    _currentOpenPopUps.push_back(pool.front());
    pool.erase(pool.begin());
    return _currentOpenPopUps.back();
}

void PopUpManager::IncreasePopUpPool(PopUpType type)
{
    const Ref<BaseGenericPopUp> popup = Instantiate(_mapTemplates.at(type), Object());
    _popUpPool[type].push_back(popup);
    // Subscribed once, at creation. BuildPopup leaves Closed alone, so reuse adds no second
    // handler.
    popup->Closed.Add(this, [this, type, popup] {
        _popUpPool[type].push_back(popup);
        std::erase(_currentOpenPopUps, popup);
        UpdateUi();
    });
}

void PopUpManager::UpdateUi()
{
    SetObjectActive(!_currentOpenPopUps.empty());
    // With A opened and then B, only B shows; closing B erases it from the list and A shows again.
    for (const Ref<BaseGenericPopUp>& popup : _currentOpenPopUps)
        popup->SetObjectActive(popup == _currentOpenPopUps.back());
}

}
