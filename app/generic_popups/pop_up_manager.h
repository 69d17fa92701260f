#pragma once

#include <map>

#include "app/generic_popups/generic_popups.h"

namespace Moonpebble::inline AppLayer
{

/// Shows generic pop-ups from a pool, as its own children. Of the open ones only the newest is visible.
class PopUpManager : public Component
{
public:
    static Ref<PopUpManager> Instance();

    Template<BaseGenericPopUp> _popUpOneButtonTemplate = BuildGenericPopupOneButton;
    Template<BaseGenericPopUp> _popUpTwoButtonsTemplate = BuildGenericPopupTwoButtons;

    void ShowPopUp(const Page::GenericPopupOneButtonItem& data, Callback<> onClicked);
    void ShowPopUp(const Page::GenericPopupTwoButtonsItem& data, Callback<> onOk, Callback<> onCancel);

    void OnCreated() override;

private:
    enum class PopUpType
    {
        OneButton,
        TwoButtons,
    };

    Ref<BaseGenericPopUp> GetPopUpForShowing(PopUpType type);
    void IncreasePopUpPool(PopUpType type);
    void UpdateUi();

    std::map<PopUpType, Template<BaseGenericPopUp>> _mapTemplates;
    std::map<PopUpType, std::vector<Ref<BaseGenericPopUp>>> _popUpPool;
    /// Newest last.
    std::vector<Ref<BaseGenericPopUp>> _currentOpenPopUps;
};

}
