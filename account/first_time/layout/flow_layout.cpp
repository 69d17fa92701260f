#include "account/first_time/ftue_pages_view.h"
#include "account/first_time/layout/screen_parts.h"
#include "framework/layout/canvas_helper.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr int STEP_COUNT = 4;

/// Stands on the lawn beside the cards, as large as the screen leaves room for.
void BuildFriend(Builder parent, const std::string& species, bool isOnTheLeft)
{
    constexpr float HALF_CARD = 830, GROUND = 90, HEIGHT = 450;
    const Builder room = parent.Child(species);
    if (isOnTheLeft)
        room.Span({0, 0}, {0.5f, 0}, {0, -GROUND - HEIGHT, HALF_CARD, GROUND});
    else
        room.Span({0.5f, 0}, {1, 0}, {HALF_CARD, -GROUND - HEIGHT, 0, GROUND});

    const Builder figure = room.Child("Figure").Contain(1);
    // The cast is drawn facing left.
    figure.Object()->Place().SetScale({isOnTheLeft ? -1 : 1, 1});
    figure.Child("Shadow")
        .Span({-0.05f, -0.08f}, {1.05f, 0.17f})
        .With<Image>(ShippedArt("glow"))
        .Tinted(Palette::SHADOW);
    Sway(figure.Child("Body").Stretch().Pivot(Bottom).Art("cast/" + species), 3, 2.4f, isOnTheLeft ? 0 : 0.4f);
}

void BuildScenery(Builder root)
{
    Backdrop(root.Named("Scenery").Stretch(), "backgrounds/pebble_park");
    ParticleStyle butterflies = Twinkles(0.6f);
    butterflies.Sprites = {ShippedArt("particles/butterfly")};
    butterflies.Life = {7, 10};
    butterflies.Size = {70, 110};
    butterflies.Speed = {40, 80};
    butterflies.Direction = {20, 160};
    butterflies.Spin = {-6, 6};
    butterflies.Sway = 50;
    butterflies.EndScale = 1;
    root.Child("Butterflies").Span({0, 0.1f}, {1, 0.6f}).With<ParticleSystem>(butterflies);

    BuildFriend(root, "dog", true);
    BuildFriend(root, "cat", false);
}

Ref<NavigationPanelView> BuildStepDots(Builder object)
{
    constexpr float DOT = 54, SPACING = 110;
    const auto panel = object.At(Bottom, 36).Size(STEP_COUNT * SPACING + 40, 100).Add<NavigationPanelView>();
    object.Fill(Palette::INK.WithAlpha(0.4f), PanelStyle::ROUND);
    for (int step = 0; step < STEP_COUNT; ++step)
    {
        const Builder dot = object.Child("Dot").Offset((step - (STEP_COUNT - 1) / 2.0f) * SPACING, 0).Size(DOT);
        dot.Fill(Colors::WHITE.WithAlpha(0.7f), PanelStyle::ROUND);
        const Builder star = dot.Child("Lit").Size(116).Art("stars/full").Tinted(Colors::WHITE.WithAlpha(0));
        panel->_lstCircles.push_back(star.Get<Graphic>());
    }
    return panel;
}

}

void BuildFirstTimeFlow(Builder root)
{
    const auto view = root.Stretch().Blocker().Inactive().Add<FtuePagesView>();
    view->_rootForScreens = root.Child("Screens").Stretch();
    view->Scenery = BuildScenery;
    view->_screensTemplatesCatalog.Screens = {
        {ScreenType::Welcome, BuildWelcomeScreen},     {ScreenType::AgeScreen, BuildAgeScreen},
        {ScreenType::GenderScreen, BuildGenderScreen}, {ScreenType::MovieScreen, BuildMoviesScreen},
        {ScreenType::LoginScreen, BuildEmailScreen},   {ScreenType::VerificationScreen, BuildVerificationScreen}};

    const Builder edges = SafeArea(root);
    view->_navigationPanel = BuildStepDots(edges.Child("StepDots"));

    const Builder privacy = edges.Child("BtnPrivacy").At(TopRight, MARGIN).Size(560, 110);
    view->_btnPrivacyPolice = privacy.Fill(Colors::WHITE.WithAlpha(0.85f), PanelStyle::ROUND).Button();
    privacy.Child("Icon").At(MiddleLeft, {36, 0}).Size(60).Art("icons/lock").Tinted(LINK_COLOR);
    view->_txtPrivacyPolice =
        privacy.Child("Label").Stretch({110, 20, 40, 20}).Label("", BODY_TEXT.Sized(50).Tinted(LINK_COLOR));
}

}
