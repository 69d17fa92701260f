#include "account/controls/default_button.h"
#include "account/first_time/layout/screen_parts.h"
#include "account/first_time/localization_views.h"
#include "account/first_time/screens/age_screen_view.h"
#include "account/first_time/screens/gender_screen_view.h"
#include "account/first_time/screens/movies_screen_view.h"
#include "account/first_time/screens/welcome_to_screen_view.h"
#include "host/text/strings.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr int LONGEST_NAME = 30;
constexpr std::array MOVIES{"Quillmoor", "Marrowind", "Glimmerholt", "Tavelune", "Vellicorn", "Harrowdale"};

Ref<SelectableElementView> BuildGenderElement(Builder row, GenderType gender)
{
    const Builder object = row.Child(EnumName(gender)).Size(430);
    const std::string art = "first_time/" + Strings::ToLower(EnumName(gender));
    const auto element = object.Add<SelectableElementView>();
    element->_gender = gender;
    element->_sprtSelected = ShippedArt(art + "_selected");
    element->_sprtUnselected = ShippedArt(art);
    element->_imgElement = object.Add<Image>(element->_sprtUnselected);
    element->_btnSelect = object.Button();
    return element;
}

Ref<MovieSelectButtonView> BuildMovieButton(Builder root)
{
    const auto button = root.Add<MovieSelectButtonView>();
    const Builder icon = root.Child("Icon").Stretch();
    button->_imgIcon = icon.Add<Image>(nullptr, Fit::Contain);
    button->_btnIcon = icon.Button();
    button->Sparkles = root.Child("Sparkles").Add<ParticleSystem>(Sparkles(14));
    return button;
}

}

Ref<BaseScreenView> BuildWelcomeScreen(Builder root)
{
    const auto screen = root.Named("WelcomeScreen").Stretch().Inactive().Add<WelcomeToScreenView>();
    const auto texts = root.Add<WelcomeLocalizationView>();

    const Builder emblem = PopIn(root.Child("Emblem").Offset(0, 440).Size(1300, 650));
    Spin(emblem.Child("Rays").Offset(0, 120).Size(1100).Art("sunburst").Tinted(Colors::WHITE.WithAlpha(0.5f)), 50);
    Bob(emblem.Child("Logo").Size(1300, 650).Art("logo"));
    emblem.Child("Twinkles").Stretch().With<ParticleSystem>(Twinkles());

    const Builder card =
        PopIn(root.Child("Card").Offset(0, -320).Size(1320, 840).Fill(CardStyle(Palette::PURPLE)), 0.15f);
    texts->_txtWelcomeLabel = Row(card, "Title", 55, {1140, 170}).Label("", HEADING_TEXT.Sized(140));
    texts->_txtLearn = Row(card, "Hint", 225, {1160, 84}).Label("", BODY_TEXT);
    const auto signUp = MainButton(Pulse(Row(card, "NewUserButton", 335, {900, 260}).Pivot(Middle), 1.04f));
    screen->_signUp = signUp.Button;
    texts->_txtNewUser = signUp.Label;

    const Builder line = Sentence(Row(card, "Account", 600, {1160, 190}));
    texts->_txtAccessAccount = Words(line.Child("Question"), BODY_TEXT.Sized(54));
    const auto logIn = SpritePill(line.Child("ExistingUserButton").Size(420, 190), "blue");
    screen->_login = logIn.Button;
    texts->_txtLink = logIn.Label;
    return screen;
}

Ref<BaseScreenView> BuildAgeScreen(Builder root)
{
    const auto screen = root.Named("AgeScreen").Stretch().Inactive().Add<AgeScreenView>();
    const auto texts = root.Add<AgeLocalizationView>();
    const Builder card = BuildScreenCard(root, *screen, Palette::ORANGE, "cake");
    texts->_txtAge = BuildHeading(card);
    texts->_txtInOrder = BuildHint(card, 275);

    const Builder dial = Row(card, "Dial", 410, {1300, 540});
    const Builder disc = dial.Child("Disc").Size(520).Fill({.Fill = Palette::YELLOW,
                                                            .FillBottom = Palette::ORANGE,
                                                            .Radius = PanelStyle::ROUND,
                                                            .Border{Colors::WHITE, 20},
                                                            .Shadow{Palette::SHADOW}});
    disc.Child("Twinkles").Stretch().With<ParticleSystem>(Twinkles(4));
    const TextStyle digits{.Face = Font::Boogaloo, .Size = 340, .Outline{Palette::Darker(Palette::ORANGE), 16}};
    screen->_txtAge = disc.Child("Age").Size(480).Label("", digits);
    const Builder minus = dial.Child("BtnMinus").At(MiddleLeft).Size(300).Art("buttons/minus");
    screen->_btnMinusAge = minus.Button();
    minus.Add<DefaultButton>()->Keys = {Key::Down, Key::Left};
    const Builder plus = dial.Child("BtnPlus").At(MiddleRight).Size(300).Art("buttons/plus");
    screen->_btnPlusAge = plus.Button();
    plus.Add<DefaultButton>()->Keys = {Key::Up, Key::Right};

    const auto next = BuildContinueButton(card);
    screen->BtnContinue = next.Button;
    texts->_txtContinue = next.Label;
    return screen;
}

Ref<BaseScreenView> BuildGenderScreen(Builder root)
{
    const auto screen = root.Named("GenderScreen").Stretch().Inactive().Add<GenderScreenView>();
    const auto texts = root.Add<GenderLocalizationView>();
    const Builder card = BuildScreenCard(root, *screen, Palette::TEAL, "teddy");
    texts->_txtPleaseChoose = BuildHeading(card);

    const Builder row = Row(card, "Genders", 285, {1100, 430}).With<LineLayout>(LineStyle{.Spacing = 110});
    screen->_gender = row.Add<ListenerForSelectedElementsView>();
    screen->_gender->_listElements = {BuildGenderElement(row, GenderType::Girl),
                                      BuildGenderElement(row, GenderType::Boy)};
    screen->_gender->_defaultElment = screen->_gender->_listElements.back();

    const Builder name = Row(card, "Name", 745, {1100, 180});
    screen->_inputFieldName = BuildField(name, ContentType::Standard, LONGEST_NAME);
    screen->_imgBackgroundInptField = name.Get<Image>();
    screen->_sprtNormalInputField = FieldSprite();
    screen->_sprtWarningInputField = WarningFieldSprite();
    texts->_txtKidsName = screen->_inputFieldName->Placeholder;
    texts->_txtErrorInput = screen->_txtWarning = BuildWarning(card, 925);

    const auto next = BuildContinueButton(card, "grey");
    screen->BtnContinue = next.Button;
    screen->_imgBtnContinue = next.Face;
    screen->_sprtActiveButton = PillSprite("green");
    screen->_sprtWarningButton = PillSprite("grey");
    texts->_txtContinue = next.Label;
    return screen;
}

Ref<BaseScreenView> BuildMoviesScreen(Builder root)
{
    const auto screen = root.Named("MoviesScreen").Stretch().Inactive().Add<MoviesScreenView>();
    const Builder card = BuildScreenCard(root, *screen, Palette::PINK, "popcorn");
    screen->_txtTitle = BuildHeading(card);
    screen->_txtDescription = BuildHint(card, 255);

    screen->MoviesParent = Row(card, "Movies", 340, {1400, 670})
                               .With<GridLayout>(GridStyle{.CellSize{315, 315}, .Spacing{130, 12}, .Columns = 3});
    screen->_templateMovieBtn = BuildMovieButton;
    for (const char* name : MOVIES)
    {
        const std::string art = "movies/" + Strings::ToLower(name);
        screen->Data.push_back({name, ShippedArt(art + "_selected"), ShippedArt(art)});
    }

    const auto next = BuildContinueButton(card);
    screen->BtnContinue = next.Button;
    screen->_txtContinue = next.Label;
    return screen;
}

}
