#include "account/first_time/layout/screen_parts.h"
#include "account/first_time/localization_views.h"
#include "account/first_time/screens/login_screen_view.h"
#include "account/first_time/screens/verification_screen_view.h"
#include "account/first_time/screens/verification_scroll_view.h"
#include "host/input/keyboard.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr int LONGEST_ADDRESS = 254;
constexpr int CODE_LENGTH = 6;
/// How far the verification screen scrolls to keep its code clear of a keyboard.
constexpr float KEYBOARD_LIFT = 150;

Ref<Text> BuildDivider(Builder row)
{
    for (const Vec2 side : {MiddleLeft, MiddleRight})
        row.Child("Rule").At(side).Size(440, 6).Fill(Palette::GREY.WithAlpha(0.5f), 3);
    return row.Child("Label").Size(200, 80).Label("", BODY_TEXT);
}

LabelledButton ProviderButton(Builder object, std::string_view color, std::string name)
{
    const PictureButton button = SpritePill(object.Size(660, 200), color);
    button.Label->SetValue(std::move(name));
    return button;
}

Ref<INPTContainerView> BuildDigitFields(Builder row)
{
    const auto entry = row.With<LineLayout>(LineStyle{.Spacing = 24}).Add<INPTContainerView>();
    for (int i = 0; i < CODE_LENGTH; ++i)
        entry->_inputFields.push_back(BuildField(row.Child("Digit").Size(190, 220), ContentType::Integer, 1));
    return entry;
}

Ref<Scrollbar> BuildKeyboardLift(Builder root, const Ref<SceneObject>& content)
{
    const auto bar = root.Child("Scrollbar").Inactive().Add<Scrollbar>();
    bar->SetValueWithoutNotify(1);
    if (Service<Keyboard>().IsOnScreen)
        bar->ValueChanged.Add(content, [content](float value) {
            content->Place().SetAnchoredPosition({0, (1 - value) * KEYBOARD_LIFT});
        });
    return bar;
}

}

Ref<BaseScreenView> BuildEmailScreen(Builder root)
{
    const auto screen = root.Named("EmailScreen").Stretch().Inactive().Add<LoginScreenView>();
    const auto texts = root.Add<EmailLocalizationView>();
    const Builder card = BuildScreenCard(root, *screen, Palette::BLUE, "letter");
    screen->_txtLabelPage = BuildHeading(card);

    const Builder address = Row(card, "Email", 340, {1340, 190});
    screen->InputFieldEmail = BuildField(address, ContentType::EmailAddress, LONGEST_ADDRESS);
    screen->_imgInptFieldEmail = address.Get<Image>();
    screen->_sprtInptFieldNormal = FieldSprite();
    screen->_sprtInptFieldWarning = WarningFieldSprite();
    texts->_txtYourEmail = screen->InputFieldEmail->Placeholder;
    screen->_txtWarning = BuildWarning(card, 535);
    screen->_txtWarning->SetObjectActive(false);

    const auto verify = MainButton(Row(card, "BtnContinue", 620, {760, 230}), "grey");
    screen->_btnVerificationEmail = verify.Button;
    screen->_imgButtonActive = verify.Face;
    screen->_sprtActiveImg = PillSprite("green");
    screen->_sprtDiactiveImg = PillSprite("grey");
    texts->_txtVerifyEmail = verify.Label;

    screen->_txtOr = BuildDivider(Row(card, "Or", 880, {1100, 80}));
    const Builder providers = Row(card, "Providers", 990, {1400, 200}).With<LineLayout>(LineStyle{.Spacing = 40});
    screen->_btnFB = ProviderButton(providers.Child("BtnFacebook"), "blue", "Facebook").Button;
    screen->_btnApple = ProviderButton(providers.Child("BtnApple"), "grey", "Apple").Button;
    screen->_appleContainer = screen->_btnApple->Object();

    const auto skip = SpritePill(root.Child("BtnSkip").At(BottomRight, MARGIN).Size(440, 200), "orange");
    screen->_btnSkip = skip.Button;
    screen->_txtSkip = skip.Label;
    return screen;
}

Ref<BaseScreenView> BuildVerificationScreen(Builder root)
{
    const auto screen = root.Named("VerificationScreen").Stretch().Inactive().Add<VerificationScreenView>();
    const auto texts = root.Add<VerificationLocalizationView>();
    const Builder card = BuildScreenCard(root, *screen, Palette::PURPLE, "key");
    texts->_txtEnterSixDigit = BuildHeading(card);
    const Builder ribbon = Row(card, "SentTo", 290, {1400, 120}).Fill(Palette::INK, PanelStyle::ROUND);
    screen->_txtTitle =
        ribbon.Child("Label").Stretch({50, 10}).Label("", BODY_TEXT.Sized(54).With(&TextStyle::RichText, false));

    screen->_iosContainer = BuildDigitFields(Row(card, "Digits", 460, {1400, 220}));
    const Builder code = Row(card, "Code", 460, {900, 220});
    screen->_androidContainer = code.Add<INPTAndroidContainerView>();
    screen->_androidContainer->_inputField = BuildField(code, ContentType::Integer, CODE_LENGTH);
    screen->_txtWarning = BuildWarning(card, 690);

    const auto verify = MainButton(Row(card, "BtnVerify", 775, {760, 230}), "grey");
    screen->_btnFinishRegistration = verify.Button;
    screen->_imgFinishButton = verify.Face;
    screen->_sprtNormalFinishButton = PillSprite("green");
    screen->_sprtBlockForFinishButton = PillSprite("grey");
    texts->_txtVerify = verify.Label;

    texts->_txtDidntRecive = BuildHint(card, 1025);
    const Builder line = Sentence(Row(card, "Help", 1090, {1440, 130}));
    texts->_TxtCheckSpamOr = Words(line.Child("CheckSpam"), BODY_TEXT.Sized(54));
    const auto resend = Link(line.Child("BtnResend"), BODY_TEXT.Sized(54).Tinted(LINK_COLOR));
    screen->_btnResendCode = resend.Button;
    texts->_txtResendCode = resend.Label;

    const auto scroll = root.Add<VerificationScrollView>();
    scroll->_scrollBar = BuildKeyboardLift(root, card.Object()->Parent());
    scroll->_inptfField = screen->_iosContainer;
    return screen;
}

}
