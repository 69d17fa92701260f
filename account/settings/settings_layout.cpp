/*
 * Builds the object tree of the settings page in code: a hidden sheet for each section and a side
 * menu that slides in beside them. BuildSettingsPage adds the page component first, passes the
 * same root to the section builders and stores the references they return in the page's fields.
 * Labels are created empty and sheets inactive, because the page fills in the texts from its data
 * and decides which section to show. The entries of the side menu are tied by position to the
 * actions that the page supplies later, so their order is part of the contract.
 */
#include "account/common/account_look.h"
#include "account/settings/settings_page.h"
#include "framework/layout/canvas_helper.h"

namespace Moonpebble::inline Pages
{
namespace
{

using Category = TableOfContentsCategories;

constexpr float MENU_WIDTH = 860;
// This is both the last key of the slide's tracks and the time of its end event, so the callbacks
// run when the menu has arrived and not before.
constexpr float MENU_TIME = 0.3f;
// Used for the size of an entry and for _itemMenuHeight, from which InitMenu works out the height
// of the scrolled list. The two must stay equal or the list will scroll too far or too little.
constexpr int ENTRY_HEIGHT = 140;
constexpr float WIDE_BOARD = 1540;
constexpr TextStyle LEFT_TEXT = PARENT_TEXT.Aligned(TextAlign::Left);
constexpr TextStyle CHOICE_TEXT = LEFT_TEXT.Sized(56);

struct Sheet
{
    Builder Section, Board;
    Ref<Text> Title;
};

// The section stretches over the root and starts inactive, and the board inside it carries the
// visible content. The title is 120 narrower than the board, so a board of 1400 gets a title of
// 1280.
Sheet BuildSheet(Builder root, std::string name, Vec2 size, Color rim, std::string_view left = {},
                 std::string_view right = {})
{
    const Builder section = root.Child(std::move(name)).Stretch().Inactive();
    const Builder board = Board(section, size, rim, left, right);
    return {section, board,
            Row(board, "Title", 55, {size.x - 120, 110}).Label("", PARENT_TEXT.Tinted(Palette::Darker(rim, 0.3f)))};
}

// The background goes on the row, but the inset child is returned, so a label added by the caller
// keeps its distance from the edges of the plate.
Builder ValuePlate(Builder row)
{
    return row.Fill(Palette::INK.WithAlpha(0.07f), 36).Child("Value").Stretch({30, 0});
}

MyAccountSection BuildMyAccount(Builder root)
{
    const auto [section, board, title] =
        BuildSheet(root, "SectionMyAccount", {1400, 960}, Palette::BLUE, "cast/dog", "cast/cat");
    // Log-out and log-in get the same place and size, so they would cover each other if both were
    // active.
    const auto button = [&, board = board](std::string name) { return Row(board, std::move(name), 700, {600, 185}); };
    return {.Section = section,
            ._txtMyAccountTitle = title,
            ._txtMyAccountSubtitle = Row(board, "Subtitle", 210, {1200, 90}).Label("", PARENT_TEXT),
            ._txtMyAccountEmailValue =
                ValuePlate(Row(board, "Email", 310, {1160, FIELD_HEIGHT})).Label("", PARENT_TEXT),
            ._txtMyAccountSubtitle4 = Row(board, "Note", 470, {1160, 210}).Label("", PARENT_TEXT),
            .BtnLogOut = button("BtnLogOut").Art("buttons/log_out").Button(),
            .BtnLogInRegular = ContentButton(button("BtnLogIn"))};
}

Ref<SettingPageConfigurationSection> BuildConfiguration(Builder root)
{
    const auto [section, board, title] =
        BuildSheet(root, "SectionSettings", {1400, 960}, Palette::PURPLE, "cast/llama", "cast/peacock");
    // The component has to sit on the section object itself, because SettingsPage::SectionOf takes
    // _configurationSection->Object() as the thing to show and hide.
    const auto part = section.Add<SettingPageConfigurationSection>();
    part->_settingsTitle = title;
    part->_settingsSubtitle1 = Row(board, "LanguageCaption", 210, {1200, 90}).Label("", PARENT_TEXT);
    part->_dropDownContainer = Row(board, "LanguageContainer", 310, {1160, FIELD_HEIGHT});
    // Nothing is built here. The recipe is stored and runs when somebody instantiates the template
    // with a builder for the new object.
    part->_dropDownLanguage_Template = [](Builder dropdown) {
        dropdown.Named("Languages").Stretch().Picture();
        return Dropdown::Build<DropdownWithoutLastElement>(dropdown, CHOICE_TEXT);
    };
    part->_settingsSubtitle2 = Row(board, "VersionCaption", 500, {1200, 90}).Label("", PARENT_TEXT);
    part->_settingsVersionNumberValue = ValuePlate(Row(board, "Version", 600, {1160, 120})).Label("", PARENT_TEXT);
    part->_settingsAppUserID = ValuePlate(Row(board, "AppUserID", 740, {1160, 120})).Label("", PARENT_TEXT);
    return part;
}

// Serves as the template for one question. The width is 0 because the help list stretches its
// children across, so only the height of 170 counts.
Ref<AccordionHeaderController> BuildQuestion(Builder root)
{
    const auto header = root.Named("Question").Size(0, 170).Add<AccordionHeaderController>();
    root.Button()->PressedScale = 0.99f;
    header->MenuStripImage = root.Child("Strip").Edge(Top, 5).Fill(Palette::INK.WithAlpha(0.12f));
    header->textLabel = root.Child("Text").Stretch({20, 0, 150, 0}).Label("", LEFT_TEXT);
    // Both arrows take the same spot and ShowArrow keeps just one of them active. OnCreated of the
    // header already calls it, so both references must be set before that runs.
    header->ClosedStateImage = root.Child("Closed").At(MiddleRight, 20).Size(100).Picture()->Object();
    header->OpenedStateImage = root.Child("Opened").At(MiddleRight, 20).Size(100).Picture()->Object();
    return header;
}

Ref<AccordionContentController> BuildAnswer(Builder root)
{
    // The padding repeats the 20 and 150 that inset the question's text, so the answer lines up
    // under it.
    root.Named("Answer").With<LineLayout>(
        LineStyle{.Direction = Axis::Vertical, .Padding{20, 0, 150, 40}, .StretchAcross = true});
    const auto content = root.Add<AccordionContentController>();
    content->textLabel = root.Child("Text").Label("", LEFT_TEXT.Tinted(Palette::PLUM));
    return content;
}

HelpSection BuildHelp(Builder root)
{
    const auto [section, board, title] = BuildSheet(root, "SectionHelp", {WIDE_BOARD, 1260}, Palette::GREEN);
    const Builder view = board.Child("View").Stretch({80, 190, 80, 50}).Clipped();
    // The list hangs from the top edge of the clipped view and its fitter lets it grow downwards
    // with the questions and answers. The scroll view then moves this list inside the view.
    const Builder list = view.Child("List").Edge(Top, 0).With<SizeFitter>(Axis::Vertical);
    list.Add<LineLayout>(LineStyle{.Direction = Axis::Vertical, .Alignment = Top, .StretchAcross = true});
    const auto scrollView = view.Add<ScrollView>();
    scrollView->Content = list;
    // The values are matched to the fields of HelpSection by position, so a new field there needs
    // its value at the same place here. The accordion goes on the list, and the two functions are
    // passed as templates and not called.
    return {section, title, list.Add<Accordion>(), scrollView, BuildQuestion, BuildAnswer};
}

// Makes the input, its hidden warning and two inactive one-unit images. The images only store
// textures: ShowValid copies one of them to the input's own background. The warning is named after
// the row, so "InputName" gets "InputNameHint".
ContactUsInputHint ContactField(Builder board, Builder row, ContentType type)
{
    const Ref<InputField> input = Field(row, type);
    const std::string name = row.Object()->Name();
    return {input, Footnote(input, board, name + "Hint").Inactive().Get<Text>(),
            row.Child("Normal").Size(1).Inactive().Picture(), row.Child("Error").Size(1).Inactive().Picture()};
}

ContactSection BuildContact(Builder root)
{
    // Two fields of 675 centred at -352 and 352 reach from about -690 to 690 with a gap of 29.
    // That is the same span as the message field, which is 1380 wide.
    constexpr Vec2 HALF{675, FIELD_HEIGHT};
    const auto lift = BuildScrollController(root.Child("ScrollController"));
    const auto [section, board, title] = BuildSheet(root, "SectionContactUs", {WIDE_BOARD, 1340}, Palette::ORANGE);
    // Shares its row with the "Subject" label. The label is 290 wide around -525 and ends at -380,
    // while this dropdown is 1040 wide around 170 and starts at -350.
    const Builder subjects = Row(board, "Subjects", 450, {1040, FIELD_HEIGHT}, 170);
    subjects.Picture();
    return {.Section = section,
            .TextSectionTitle = title,
            .TextUserID = Row(board, "UserID", 160, {1800, 80})
                              .Scale(0.75f)
                              .Label("", PARENT_TEXT.Tinted(Palette::INK.WithAlpha(0.6f))),
            .TextSubject = Row(board, "Subject", 450, {290, FIELD_HEIGHT}, -525).Label("", LEFT_TEXT),
            .TextMessage = Row(board, "Message", 605, {1340, 85}).Label("", LEFT_TEXT),
            .InputFieldName = ContactField(board, Row(board, "InputName", 255, HALF, -352), ContentType::Standard),
            .InputFieldEmail = ContactField(board, Row(board, "InputEmail", 255, HALF, 352), ContentType::EmailAddress),
            .InputFieldMessage =
                ContactField(board, Row(board, "InputMessage", 695, {1380, 350}), ContentType::MultiLine),
            .DropDownSubjects = Dropdown::Build(subjects, CHOICE_TEXT),
            .BtnSendEnabled = ContentButton(Row(board, "BtnSend", 1100, {600, 185})),
            .scrollController = lift,
            .KeyboardEventsHandlerComponent = root.Add<KeyboardEventsHandler>()};
}

// Builds one menu entry, used both for the fixed entries and for the extra ones made from the
// template. Callers find the label with GetComponentInChildren<Text>(), so a second text placed
// under the entry could be picked up in its stead.
Ref<Button> BuildEntry(Builder root, std::string name, std::string_view icon, Color color)
{
    root.Named(std::move(name)).Size(0, ENTRY_HEIGHT);
    const Builder badge = root.Child("Badge").At(MiddleLeft, 60).Size(108);
    badge.Fill({.Fill = Palette::Lighter(color, 0.2f),
                .FillBottom = color,
                .Radius = PanelStyle::ROUND,
                .Shadow{Palette::SHADOW, {0, -5}, 10}});
    badge.Child("Icon").Size(66).Art(icon);
    root.Child("Text").Stretch({200, 0, 70, 0}).Label("", LEFT_TEXT.Tinted(Palette::PLUM));
    const auto button = root.Button();
    button->PressedScale = 0.97f;
    return button;
}

Ref<MenuListPresenter> BuildEntries(Builder view)
{
    const Builder content = view.Clipped().Child("Entries").Edge(Top, 0);
    // No size fitter is added here, unlike in the help list, because MenuListPresenter::InitMenu
    // sets the height of this content from the number of entries.
    content.Add<LineLayout>(LineStyle{.Direction = Axis::Vertical, .Alignment = Top, .StretchAcross = true});
    view.Add<ScrollView>()->Content = content;

    const auto list = view.Add<MenuListPresenter>();
    list->_itemMenuHeight = ENTRY_HEIGHT;
    list->_contentItemParent = content;
    list->_menuItemTemplate = [](Builder entry) { return BuildEntry(entry, "Extra", "icons/star", Palette::GREY); };
    // Registers the entry with its category as well as building it. StyleMenu compares that
    // category with the current one to find the entry to highlight.
    const auto add = [&](Category category, std::string name, std::string_view icon, Color color) {
        const auto button = BuildEntry(content.Child(name), name, icon, color);
        list->menuList.push_back({button, button->GetComponentInChildren<Text>(), category});
    };
    // InitMenu hands texts and actions to these entries by index, so this order must match the
    // list in SettingsPage::BuildMenu. Swapping two lines here alone would put the text and action
    // of one category on the icon of another.
    add(Category::ParentZone, "ParentZone", "icons/parents", Palette::PINK);
    add(Category::MyAccount, "MyAccount", "icons/person", Palette::BLUE);
    add(Category::Settings, "Settings", "icons/settings", Palette::PURPLE);
    add(Category::Help, "Help", "icons/help", Palette::GREEN);
    add(Category::ContactUs, "ContactUs", "icons/mail", Palette::ORANGE);
    add(Category::TermsAndConditions, "Terms", "icons/document", Palette::TEAL);
    add(Category::GoHome, "Home", "icons/home", Palette::RED);
    return list;
}

void BuildSideMenu(Builder root, SettingsPage& page)
{
    // Starts inactive. OpenMenu activates it before the slide, and CloseMenu deactivates it once
    // the menu is gone.
    const Builder tint = root.Child("BtnBackgroundTint").Stretch().Fill(Palette::DIM.WithAlpha(0.4f)).Inactive();
    page.btnBackgroundTint = tint.Button();
    page.btnBackgroundTint->DisableFeedback();

    // The entries keep clear of a notch, while the panel behind them reaches the edges of the screen.
    constexpr float BLEED = 240, HIDDEN = MENU_WIDTH + BLEED + 60;
    // HIDDEN comes to 860 + 240 + 60 = 1160: the menu's width, the part of the panel that hangs
    // over on the left, and 60 more. The menu is built that far to the left, out of view.
    const Builder menu = SafeArea(root).Child("Menu").Edge(MiddleLeft, MENU_WIDTH, {-HIDDEN, 0, 0, 0});
    menu.Child("Panel")
        .Stretch({-BLEED, -BLEED, 0, -BLEED})
        .Blocker()
        .Fill({.Fill = Palette::CREAM, .Shadow{Palette::SHADOW, {14, 0}, 50}});
    page.defaultMenuBackground = menu.Child("MenuBackground").Stretch().Picture(Fit::Cover)->Object();
    menu.Child("Logo").At(Top, 30).Size(560, 280).Art("logo");
    page.menuList = BuildEntries(menu.Child("View").Stretch({0, 330, 0, 0}));

    const auto presenter = page.settingsAnimationPresenter = menu.Add<SettingsAnimationPresenter>();
    // One name serves as the animator's bool and as its clip, and it must be the constant that the
    // presenter passes to SetBool. Opening takes X from 0 to 1160, which makes up for the -1160 of
    // the starting place, while the tint goes from 0 to 1. Closing runs both the other way.
    const auto slide = [&](const char* name, float from, float to, Callback<> ended) {
        presenter->menuAnimator->AddBool(name, name)
            .AddClip({.Name = name,
                      .Tracks{Track::X(menu, {{0, from * HIDDEN}, {MENU_TIME, to * HIDDEN, Ease::OutCubic}}),
                              Track::Alpha(tint, {{0, from}, {MENU_TIME, to}})},
                      .Events{{MENU_TIME, std::move(ended)}}});
    };
    // Has to come before the calls of slide, which add their clips through this reference.
    presenter->menuAnimator = menu.Add<Animator>();
    slide(SettingsAnimationPresenter::OPEN_MENU, 0, 1, {presenter, &SettingsAnimationPresenter::OnMenuOpened});
    slide(SettingsAnimationPresenter::CLOSE_MENU, 1, 0, {presenter, &SettingsAnimationPresenter::OnMenuClosed});
}

}

Ref<SettingsPage> BuildSettingsPage(Builder root)
{
    // OnCreated of the page uses btnMenu and btnBackgroundTint, so both must be assigned below
    // before it runs.
    const auto page = root.Add<SettingsPage>();
    BuildPageRoot(root, *page);
    page->SectionMyAccount = BuildMyAccount(root);
    page->_configurationSection = BuildConfiguration(root);
    page->SectionHelp = BuildHelp(root);
    page->SectionContactUs = BuildContact(root);
    page->btnMenu = CornerButton(root, "BtnMenu", TopLeft);
    BuildSideMenu(root, *page);
    return page;
}

}
