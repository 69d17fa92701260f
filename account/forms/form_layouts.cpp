/*
 * Lays out the four account forms in code. Each builder adds its page component to the root, gets
 * a common sheet with a form, a board and two title lines, and then places its own widgets on it.
 * The references are stored in the page's public fields, through which the page later fills in
 * texts and links clicks. Labels start empty, since the words come with the page's data.
 */
#include "account/common/account_look.h"
#include "account/forms/forgot_password_page.h"
#include "account/forms/log_in_alternative_page.h"
#include "account/forms/log_in_regular_page.h"
#include "account/forms/sign_up_page.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr float BOARD_WIDTH = 1460;
// Also the measure for split rows: the number form's two fields and the log-in form's divider both
// span these 1160 units.
constexpr Vec2 FIELD{1160, FIELD_HEIGHT};
constexpr Vec2 MAIN_BUTTON{600, 185};
constexpr Vec2 SIDE_BUTTON{520, 150};
constexpr float FOOTER_HEIGHT = 210;
// The warning style in a softer ink, for hints that are no errors.
constexpr TextStyle NOTE_TEXT = WARNING_TEXT.Tinted(Palette::INK.WithAlpha(0.7f));

// The two parents a page builds on: rows go on the board, while corner buttons go on the form
// around it.
struct Sheet
{
    Builder Form, Board;
};

Sheet BuildSheet(Builder root, FormPage& page, float height, Color rim, std::string_view left, std::string_view right)
{
    BuildPageRoot(root, page);
    // Needed by `FormPage::FinishForm`, which subscribes to its keyboard events.
    page.KeyboardEventsHandlerComponent = root.Add<KeyboardEventsHandler>();
    const Builder form = root.Child("Form").Stretch();
    const Builder board = Board(form, {BOARD_WIDTH, height}, rim, left, right);
    // This is the part that scrolls for the keyboard, so whatever hangs under it moves along,
    // corner buttons included.
    page.Form = form;
    // The title takes the rim's colour, darkened, so that each form keeps to one hue.
    page.TextTitle = Row(board, "Title", 55, {1340, 110}).Label("", PARENT_TEXT.Tinted(Palette::Darker(rim, 0.3f)));
    page.TextSubTitle = Row(board, "SubTitle", 160, {1340, 90}).Label("", PARENT_TEXT);
    return {form, board};
}

// Makes the error line of a field. It starts inactive, and the page turns it on when its check
// fails.
Ref<Text> ErrorUnder(const Ref<InputField>& field, Builder board, std::string name)
{
    return Footnote(field, board, std::move(name)).Inactive().Get<Text>();
}

Builder Footer(Builder board)
{
    // Held to the bottom edge, so it needs no position of its own on boards of different heights,
    // here 1300 and 1180.
    const Builder footer = board.Child("Footer").Edge(Bottom, FOOTER_HEIGHT, {50, 0, 50, 46});
    footer.Picture();
    return footer;
}

}

Ref<SignUpPage> BuildSignUpPage(Builder root)
{
    const auto page = root.Add<SignUpPage>();
    const auto [form, board] = BuildSheet(root, *page, 1320, Palette::GREEN, "cast/dog", "cast/cat");
    // The fields and the main button follow at steps of 190 (275, 465, 655, 845), which leaves
    // room under each field for its footnote.
    page->InputEmail = Field(Row(board, "InputEmail", 275, FIELD), ContentType::EmailAddress);
    // The hint and the error belong to the same field. Only the hint is active at the start.
    page->TextEnterEmailInstructions = Footnote(page->InputEmail, board, "EmailNote", NOTE_TEXT).Get<Text>();
    page->TextInvalidEmail = ErrorUnder(page->InputEmail, board, "InvalidEmail");
    // The type matters to `FormPage` too: it empties fields of type Password when the page is
    // hidden.
    page->InputPassword = Field(Row(board, "InputPassword", 465, FIELD), ContentType::Password);
    page->TextEnterPaswordInstructions = Footnote(page->InputPassword, board, "PasswordNote", NOTE_TEXT).Get<Text>();
    page->TextInCorrectPassword = ErrorUnder(page->InputPassword, board, "InvalidPassword");
    page->InputReEnterPassword = Field(Row(board, "InputReEnterPassword", 655, FIELD), ContentType::Password);
    page->TextInCorrectReEnterPassword = ErrorUnder(page->InputReEnterPassword, board, "InvalidReEnterPassword");

    page->BtnSignUp = ContentButton(Row(board, "BtnSignUp", 845, MAIN_BUTTON));
    page->TextOr = Row(board, "Or", 1030, {400, 70}).Label("", PARENT_TEXT);
    // The last number moves a row sideways from the centre. Two buttons of 520 at -275 and 275
    // leave a gap of 30 between them.
    page->BtnSignUpFacebook = ContentButton(Row(board, "BtnSignUpFacebook", 1105, SIDE_BUTTON, -275));
    page->BtnSignUpGoogle = ContentButton(Row(board, "BtnSignUpGoogle", 1105, SIDE_BUTTON, 275));
    // Goes on the form, not on the board.
    AddWayOut(form, page);
    return page;
}

Ref<LogInRegularPage> BuildLogInRegularPage(Builder root)
{
    const auto page = root.Add<LogInRegularPage>();
    const auto [form, board] = BuildSheet(root, *page, 1300, Palette::BLUE, "cast/penguin", "cast/seal");
    page->InputEmail = Field(Row(board, "InputEmail", 285, FIELD), ContentType::EmailAddress);
    page->TextInvalidEmail = ErrorUnder(page->InputEmail, board, "InvalidEmail");
    page->InputPassword = Field(Row(board, "InputPassword", 475, FIELD), ContentType::Password);
    page->TextInCorrectPassword = ErrorUnder(page->InputPassword, board, "InvalidPassword");
    page->BtnLogIn = ContentButton(Row(board, "BtnLogIn", 665, MAIN_BUTTON));
    page->BtnForgotPassword = ContentButton(Row(board, "BtnForgotPassword", 855, {760, 100}));

    // Each line is 460 wide and centred 350 from the middle, so it runs from 120 to 580, and the
    // 220 wide word between them keeps 10 free on either side. Both lines have the same name, so
    // reach them through the page's fields.
    page->BackgroundDelimiterUpper = Row(board, "Delimiter", 995, {460, 10}, -350).Picture()->Object();
    page->TextMiddle = Row(board, "Or", 962, {220, 70}).Label("", PARENT_TEXT);
    page->BackgroundDelimiterBottom = Row(board, "Delimiter", 995, {460, 10}, 350).Picture()->Object();
    const Builder footer = Footer(board);
    page->BackgroundFooter = footer;
    // Placed in the footer, so these offsets count from the footer and not from the board's rows.
    page->BtnLogInFacebook = ContentButton(footer.Child("BtnLogInFacebook").Offset(-275, 0).Size(SIDE_BUTTON));
    page->BtnLogInGoogle = ContentButton(footer.Child("BtnLogInGoogle").Offset(275, 0).Size(SIDE_BUTTON));
    page->BtnHome = CornerButton(form, "BtnHome", TopLeft);
    return page;
}

Ref<LogInAlternativePage> BuildLogInAlternativePage(Builder root)
{
    const auto page = root.Add<LogInAlternativePage>();
    const auto [form, board] = BuildSheet(root, *page, 1180, Palette::TEAL, "cast/turtle", "cast/duck");
    const Builder operators = Row(board, "Operators", 295, FIELD);
    operators.Picture();
    const auto dropdown = Dropdown::Build(operators, PARENT_TEXT.Sized(58).Aligned(TextAlign::Left));
    // The page keeps the dropdown's parts one by one, so they are taken from the finished control
    // here.
    page->DropdownAlternatives = dropdown;
    page->DropdownAlternativesArrow = dropdown->Arrow->Object();
    page->TemplateItemBackground = dropdown->ItemBackground->Object();
    page->DropdownTemplateLayoutElement = dropdown->TemplateLayout;
    // Gives the template the same height as the closed dropdown's row.
    page->DropdownTemplateLayoutElement->SetWanted({.Height = FIELD_HEIGHT});

    // The area code covers -580 to -260 and the number -230 to 580. Together with the gap of 30
    // they are as wide as one full field, so change both widths and offsets together.
    const auto areaCode = Field(Row(board, "InputAreaCode", 465, {320, FIELD_HEIGHT}, -420), ContentType::Integer,
                                Model::MAX_CHARS_AMOUNT_FOR_AREA_CODE);
    // Object, component and placeholder are stored apart, the three parts that
    // `FormPage::FieldParts` is made of.
    page->InputAreaCode = areaCode->Object();
    page->InputAreaCodeComponent = areaCode;
    page->TextInputAreaCodePlaceHolder = areaCode->Placeholder;
    const auto msisdn = Field(Row(board, "InputMSISDN", 465, {810, FIELD_HEIGHT}, 175), ContentType::Integer,
                              Model::MAX_CHARS_AMOUNT_FOR_MSISDN);
    page->InputMSISDN = msisdn->Object();
    page->InputMSISDNComponent = msisdn;
    page->TextInputMSISDNPlaceHolder = msisdn->Placeholder;
    page->TextInvalidMSISDN = ErrorUnder(msisdn, board, "InvalidMSISDN");
    page->BtnEnter = ContentButton(Row(board, "BtnEnter", 685, MAIN_BUTTON));

    const Builder footer = Footer(board);
    page->BackgroundFooter = footer;
    // The footer's only button, so it stays centred and can be wider than a side button.
    page->BtnLogInRegular = ContentButton(footer.Child("BtnLogInRegular").Size(800, SIDE_BUTTON.y));
    page->BtnHome = CornerButton(form, "BtnHome", TopLeft);
    return page;
}

Ref<ForgotPasswordPage> BuildForgotPasswordPage(Builder root)
{
    const auto page = root.Add<ForgotPasswordPage>();
    // The shortest board: the button ends at 530 + 185 = 715 of 800, and there is no footer.
    const auto [form, board] = BuildSheet(root, *page, 800, Palette::PURPLE, "cast/owl", "cast/hedgehog");
    page->Input = Field(Row(board, "InputEmail", 310, FIELD), ContentType::EmailAddress);
    page->ErrorText = ErrorUnder(page->Input, board, "InvalidEmail");
    page->BtnSendNow = ContentButton(Row(board, "BtnSendNow", 530, MAIN_BUTTON));
    // This form has two ways out, so Back takes the left corner and Home moves to the right.
    page->BtnBack = CornerButton(form, "BtnBack", TopLeft);
    page->BtnHome = CornerButton(form, "BtnHome", TopRight);
    return page;
}

}
