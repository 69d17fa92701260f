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
        entry->InputFields.push_back(BuildField(row.Child("Digit").Size(190, 220), ContentType::Integer, 1));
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
    screen->TxtLabelPage = BuildHeading(card);

    const Builder address = Row(card, "Email", 340, {1340, 190});
    screen->InputFieldEmail = BuildField(address, ContentType::EmailAddress, LONGEST_ADDRESS);
    screen->ImgInptFieldEmail = address.Get<Image>();
    screen->SprtInptFieldNormal = FieldSprite();
    screen->SprtInptFieldWarning = WarningFieldSprite();
    texts->TxtYourEmail = screen->InputFieldEmail->Placeholder;
    screen->TxtWarning = BuildWarning(card, 535);
    screen->TxtWarning->SetObjectActive(false);

    const auto verify = MainButton(Row(card, "BtnContinue", 620, {760, 230}), "grey");
    screen->BtnVerificationEmail = verify.Button;
    screen->ImgButtonActive = verify.Face;
    screen->SprtActiveImg = PillSprite("green");
    screen->SprtDiactiveImg = PillSprite("grey");
    texts->TxtVerifyEmail = verify.Label;

    screen->TxtOr = BuildDivider(Row(card, "Or", 880, {1100, 80}));
    const Builder providers = Row(card, "Providers", 990, {1400, 200}).With<LineLayout>(LineStyle{.Spacing = 40});
    screen->BtnFB = ProviderButton(providers.Child("BtnFacebook"), "blue", "Facebook").Button;
    screen->BtnApple = ProviderButton(providers.Child("BtnApple"), "grey", "Apple").Button;
    screen->AppleContainer = screen->BtnApple->Object();

    const auto skip = SpritePill(root.Child("BtnSkip").At(BottomRight, MARGIN).Size(440, 200), "orange");
    screen->BtnSkip = skip.Button;
    screen->TxtSkip = skip.Label;
    return screen;
}

Ref<BaseScreenView> BuildVerificationScreen(Builder root)
{
    const auto screen = root.Named("VerificationScreen").Stretch().Inactive().Add<VerificationScreenView>();
    const auto texts = root.Add<VerificationLocalizationView>();
    const Builder card = BuildScreenCard(root, *screen, Palette::PURPLE, "key");
    texts->TxtEnterSixDigit = BuildHeading(card);
    const Builder ribbon = Row(card, "SentTo", 290, {1400, 120}).Fill(Palette::INK, PanelStyle::ROUND);
    screen->TxtTitle =
        ribbon.Child("Label").Stretch({50, 10}).Label("", BODY_TEXT.Sized(54).With(&TextStyle::RichText, false));

    screen->IosContainer = BuildDigitFields(Row(card, "Digits", 460, {1400, 220}));
    const Builder code = Row(card, "Code", 460, {900, 220});
    screen->AndroidContainer = code.Add<INPTAndroidContainerView>();
    screen->AndroidContainer->Field = BuildField(code, ContentType::Integer, CODE_LENGTH);
    screen->TxtWarning = BuildWarning(card, 690);

    const auto verify = MainButton(Row(card, "BtnVerify", 775, {760, 230}), "grey");
    screen->BtnFinishRegistration = verify.Button;
    screen->ImgFinishButton = verify.Face;
    screen->SprtNormalFinishButton = PillSprite("green");
    screen->SprtBlockForFinishButton = PillSprite("grey");
    texts->TxtVerify = verify.Label;

    texts->TxtDidntRecive = BuildHint(card, 1025);
    const Builder line = Sentence(Row(card, "Help", 1090, {1440, 130}));
    texts->TxtCheckSpamOr = Words(line.Child("CheckSpam"), BODY_TEXT.Sized(54));
    const auto resend = Link(line.Child("BtnResend"), BODY_TEXT.Sized(54).Tinted(LINK_COLOR));
    screen->BtnResendCode = resend.Button;
    texts->TxtResendCode = resend.Label;

    const auto scroll = root.Add<VerificationScrollView>();
    scroll->ScrollBar = BuildKeyboardLift(root, card.Object()->Parent());
    scroll->InptfField = screen->IosContainer;
    return screen;
}

}
