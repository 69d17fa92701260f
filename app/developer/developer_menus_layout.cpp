/*
 * Builds the widget trees of two developer menus and stores the created controls in the
 * component's fields. Each builder adds the component first, then a board, then the controls. No
 * click is handled here: the components attach handlers in their own Init, which needs these
 * fields filled.
 */
#include "app/developer/developer_look.h"
#include "app/developer/multi_environments_menu.h"
#include "app/developer/select_available_content_menu.h"
#include "host/text/enum_names.h"

namespace Moonpebble::inline AppLayer
{
namespace
{

using namespace DeveloperLook;

// Button 0 stands for the server's choice, so at most 11 versions get a button.
constexpr int VERSION_BUTTONS = 12;
constexpr Vec2 TOGGLE{340, 140}, VERSION_BUTTON{580, 140};

// The result follows the order of ENVIRONMENTS (DEV, QA, PROD), which the callers' unpacking and
// OnToggled's positions rely on.
MultiEnvironmentsMenu::Toggles BuildToggles(Builder row, std::string caption)
{
    Caption(Row(row), std::move(caption), 372);
    const auto group = row.Add<ToggleGroup>();
    // A click may turn the last toggle off; OnToggled then finds none on and Refresh restores the
    // previous one.
    group->AllowSwitchOff = true;

    MultiEnvironmentsMenu::Toggles toggles;
    std::ranges::transform(MultiEnvironmentsMenu::ENVIRONMENTS, toggles.begin(), [&](EnvType environment) {
        const Builder object = Well(row.Child(EnumName(environment)).Size(TOGGLE));
        const auto toggle = object.Add<Toggle>();
        toggle->CheckMark =
            object.Child("On").Stretch().Fill({.Fill = Palette::YELLOW, .Radius = 36, .Border{Palette::ORANGE, 8}});
        object.Child("Label").Stretch().Label(EnumName(environment), HEADING_TEXT.Sized(76));
        toggle->SetGroup(group);
        return toggle;
    });
    return toggles;
}

}

Ref<MultiEnvironmentsMenu> BuildMultiEnvironmentsMenu(Builder root)
{
    const auto menu = root.Named("EnvironmentsMenu").Add<MultiEnvironmentsMenu>();
    const Builder body = Board(root, "Environments", {1500, 620});
    const auto [apiDev, apiQa, apiProd] =
        BuildToggles(body.Child("Api").Edge(Top, TOGGLE.y, {0, 20}), "Account server");
    menu->apiDevToggle = apiDev;
    menu->apiQaToggle = apiQa;
    menu->apiProdToggle = apiProd;
    const auto [cdnDev, cdnQa, cdnProd] =
        BuildToggles(body.Child("Cdn").Edge(Top, TOGGLE.y, {0, 210}), "Content server");
    menu->cdnDevToggle = cdnDev;
    menu->cdnQaToggle = cdnQa;
    menu->cdnProdToggle = cdnProd;

    const Builder actions = Row(body.Child("Actions").Edge(Bottom, CONTROL_HEIGHT, {0, 20}), Middle);
    menu->clear = Action(actions, "BtnClear", "CLEAR CACHE", 460, Palette::RED).Button;
    // The field called save holds the reset button; Init ties it to ResetChoices.
    menu->save = Action(actions, "BtnReset", "RESET", 460, Palette::BLUE).Button;
    // No caption yet: Refresh writes START or SAVE & CC into the label.
    const LabelledButton start = Action(actions, "BtnStart", {}, 460);
    menu->start = start.Button;
    menu->startText = start.Label;
    return menu;
}

Ref<SelectAvailableContentMenu> BuildSelectAvailableContentMenu(Builder root)
{
    const auto menu = root.Named("ContentMenu").Add<SelectAvailableContentMenu>();
    const Builder body = Board(root, "Content version", {1840, 720});
    // Three columns take 3 × 580 + 2 × 44 = 1828 and four rows 4 × 140 + 3 × 44 = 692, within the
    // 1840 by 720 given to Board.
    const Builder grid =
        body.Child("Versions").Stretch().With<GridLayout>(GridStyle{.CellSize = VERSION_BUTTON, .Spacing = Vec2(44)});
    for (int i = 0; i < VERSION_BUTTONS; ++i)
        menu->_allButtons.push_back(
            PillButton(grid.Child("Version").Size(VERSION_BUTTON), i == 0 ? Palette::GREEN : Palette::BLUE).Button);
    menu->_btnClose = CloseButton(body);
    return menu;
}

}
