/*
 * Builds the object trees of the age opt-in page and the legal page and returns their page
 * components with the references set. Labels are created empty, as the pages write the texts when
 * their data arrive. The age page puts the controls of two steps on one board at overlapping
 * heights, and AgeOptInPage::ChangeState shows one set at a time.
 */
#include "account/common/account_look.h"
#include "account/signatures/signature_pages.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr Vec2 BOARD{1500, 1240};
constexpr Vec2 CONTINUE_BUTTON{600, 185};
constexpr Vec2 LINK{600, 100};

// The whole row is the toggle, so a press on the label counts as well as one on the radio image.
// The check mark is returned too, because the page gives it its picture while the toggle switches
// it.
ToggleItemController AgeToggle(Builder row, bool isOn = false)
{
    const auto toggle =
        row.Fill({.Radius = PanelStyle::ROUND, .Border{Palette::Lighter(Palette::ORANGE), 6}}).Add<Toggle>(isOn);
    toggle->PressedScale = 0.97f;
    const Builder radio = row.Child("Radio").At(MiddleLeft, 24).Size(104);
    radio.Picture();
    toggle->CheckMark = radio.Child("Checked").Stretch().Picture()->Object();
    return {toggle, row.Child("Label").Stretch({140, 0, 60, 0}).Label("", PARENT_TEXT), radio, toggle->CheckMark};
}

}

Ref<AgeOptInPage> BuildAgeOptInPage(Builder root)
{
    const auto page = root.Add<AgeOptInPage>();
    BuildPageRoot(root, *page);
    const Builder board = Board(root, BOARD, Palette::ORANGE, {}, {});
    const TextStyle title = PARENT_TEXT.Tinted(Palette::Darker(Palette::ORANGE, 0.3f));
    page->TextMainTitle = Row(board, "Title", 65, {1360, 110}).Label("", title);
    page->TextMainSubTitle = Row(board, "SubTitle", 175, {1300, 170}).Label("", PARENT_TEXT);
    page->AboveEighteenToggle = AgeToggle(Row(board, "AboveEighteen", 375, {960, 150}));
    page->BelowEighteenToggle = AgeToggle(Row(board, "BelowEighteen", 555, {960, 150}));
    page->TextButtomTitle =
        Row(board, "CallToAdult", 730, {1300, 130}).Label("", WARNING_TEXT.Aligned(TextAlign::Center));
    constexpr float SIDE_IMAGE = 480, SIDE_IMAGE_LIFT = 160;
    const auto side = [&](const std::string& name, bool isOnTheLeft) {
        return BesideBoard(root, name, BOARD, isOnTheLeft, SIDE_IMAGE, -SIDE_IMAGE_LIFT).Child(name).Stretch();
    };
    page->LeftSideImage = Bob(side("LeftSide", true)).Picture(Fit::Contain)->Object();
    page->RightSideImage = Bob(side("RightSide", false), 16, 2.6f, 0.5f).Picture(Fit::Contain)->Object();

    // From here to the middle text are the controls of the legal step. This title takes the same
    // place as the first one, so both must not be visible together.
    page->TextMain2Title = Row(board, "LegalTitle", 65, {1360, 110}).Label("", title);
    // Starts checked, because the legal step is reached by choosing the matching toggle of the
    // first step.
    page->AboveEighteenToggleUpper = AgeToggle(Row(board, "AboveEighteenUpper", 215, {960, 150}), true);
    page->ToggleGroupUpper = board.Add<ToggleGroup>();
    page->TextMiddleText = Row(board, "LegalText", 390, {1260, 470}).Label("", PARENT_TEXT);

    page->BtnContinue = ContentButton(Row(board, "BtnContinue", 880, CONTINUE_BUTTON));
    // Two links of 600 centred at -320 and 320 leave a gap of 40 between them.
    page->BtnPrivacy = ContentButton(Row(board, "BtnPrivacy", 1085, LINK, -320));
    page->BtnTermsAndConditions = ContentButton(Row(board, "BtnTermsAndConditions", 1085, LINK, 320));
    AddWayOut(root, page);
    return page;
}

Ref<LegalPage> BuildLegalPage(Builder root)
{
    const auto page = root.Add<LegalPage>();
    BuildPageRoot(root, *page);
    const Builder board = Board(root, BOARD, Palette::PURPLE, "cast/badger", "cast/owl");
    page->Title =
        Row(board, "Title", 65, {1200, 120}).Label("", PARENT_TEXT.Tinted(Palette::Darker(Palette::PURPLE, 0.3f)));

    // Starts at 210 and is 650 high, so it ends at 860, just above the continue button at 880. A
    // longer text scrolls inside it.
    const Builder view = Row(board, "View", 210, {1260, 650}).Clipped();
    const Builder text = view.Child("Text").Edge(Top, 0).With<SizeFitter>(Axis::Vertical);
    view.Add<ScrollView>()->Content = text;
    // The label goes on the object with the size fitter, so the scrolled content takes its height
    // from the text.
    page->MainText = text.Label("", PARENT_TEXT);

    page->BtnContinue = ContentButton(Row(board, "BtnContinue", 880, CONTINUE_BUTTON));
    page->BtnPrivacy = ContentButton(Row(board, "BtnPrivacy", 1085, LINK));
    page->BtnClose = ContentButton(board.Child("BtnClose").Offset(-40, -40, TopRight).Size(PARENT_BUTTON));
    return page;
}

}
