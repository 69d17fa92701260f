#include "app/look/look.h"
#include "content/widgets/text_number_counter_controller.h"
#include "framework/layout/canvas_helper.h"
#include "games/common/card_motion.h"
#include "games/common/game_layout.h"
#include "games/memory/memory_game.h"

namespace Moonpebble::inline Pages
{
namespace
{

constexpr Vec2 CARD{MemoryGameCardController::BASE_CARD_X_RATIO, 560};
/// The room for the cards, below the pause button and the score.
constexpr Vec2 WIDE_TABLE{2400, 1090}, CLASSIC_TABLE{1980, 1140};
constexpr float TABLE_Y = -105;
constexpr float CHARACTER = 280;

Ref<MemoryGameCardsHolderView> BuildCardsHolder(Builder root, Vec2 room)
{
    const auto holder = root.Inactive().Add<MemoryGameCardsHolderView>();
    std::vector<Ref<GridLayout>> grids;
    for (const LevelInfo& level : MEMORY_LEVELS)
    {
        const Vec2 cell = FittedSize(CARD, room / Vec2(level.NumberOfColumns, level.NumberOfRaws), Fit::Contain);
        const Builder grid = root.Child(fmt::format("{}x{}", level.NumberOfRaws, level.NumberOfColumns)).Size(room);
        grids.push_back(grid.Add<GridLayout>(GridStyle{.CellSize = cell, .Columns = level.NumberOfColumns}));
        for (int place = 0; place < level.NumberOfCardsInLevel(); ++place)
            grid.Child("Place");
    }
    // The levels are 2 x 2, 2 x 3, 2 x 4, 3 x 4 and 3 x 6, in this order.
    holder->_placeFor2x2Cards = grids.at(0);
    holder->_placeFor2x3Cards = grids.at(1);
    holder->_placeFor2x4Cards = grids.at(2);
    holder->_placeFor3x4Cards = grids.at(3);
    holder->_placeFor3x6Cards = grids.at(4);
    return holder;
}

ParticleStyle Firework(Color color)
{
    ParticleStyle style = Sparkles(46);
    style.Tints = {color, Palette::Lighter(color), Colors::WHITE};
    style.Life = {0.9f, 1.4f};
    style.Speed = {700, 1500};
    style.Gravity = {0, -500};
    return style;
}

}

Ref<MemoryGameCardController> BuildMemoryCard(Builder root)
{
    const auto card = root.Named("Card").Size(CARD).Add<MemoryGameCardController>();
    root.Button()->DisabledTint = Colors::WHITE;
    card->toMiddleAnimationCurve = {{0, 0}, {1, 1, Ease::InOutQuad}};

    const Builder body = root.Child("Body").Size(CARD);
    const Builder rays = body.Child("Rays").Size(1100).Art("sunburst").Tinted(Palette::Lighter(Palette::YELLOW));
    const Builder back = body.Child("Back").Stretch();
    card->BackTexture = back.Picture()->Object();
    const Builder shine = back.Child("Window").Stretch(42).Clipped().Child("Shine").Size(300, 1300).Angle(-22);
    shine.With<Image>(ShippedArt("glow"));

    const Builder front = body.Child("Front").Stretch();
    card->FrontBgTexture = front.Picture()->Object();
    card->FrontTexture = front.Child("Picture").Offset(0, 66).Size(310).Picture();
    card->WordText =
        front.Child("Word").At(Bottom, 66).Size(590, 120).Label("", BODY_TEXT.With(&TextStyle::Wraps, false));

    const Track raysOut = Track::Scale(rays, {{0, 0.3f}, {0.4f, 1, Ease::OutCubic}});
    const Track raysTurning = Track::Angle(rays, {{0, 0}, {1.35f, -50, Ease::Linear}});
    const Track raysShown = Track::Active(rays, {{0, 1}});
    const Track cheer = Track::Angle(body, {{0, 0}, {0.2f, 6}, {0.45f, -5}, {0.7f, 3}, {0.9f, 0}});
    root.Add<Animator>(
            AnimationClip{"Hidden",
                          {Track::Scale(body, {{0, 0}}), Track::Active(back, {{0, 1}}), Track::Active(front, {{0, 0}}),
                           Track::Active(rays, {{0, 0}}), Track::Active(shine, {{0, 0}})}})
        ->AddClip({"In",
                   {Track::Scale(body, {{0, 0}, {0.45f, 1, Ease::OutBack}}),
                    Track::Angle(body, {{0, 24}, {0.45f, 0, Ease::OutBack}})}})
        .AddClip({"FlipToFront", TurnOver(body, back, front, 0.5f)})
        .AddClip({"FlipToBack", TurnOver(body, front, back, 0.33f)})
        .AddClip({"Incorrect", {HeadShake(body)}})
        .AddClip({"Correct",
                  {raysShown, raysOut, raysTurning, cheer,
                   Track::Scale(body, {{0, 1}, {0.35f, 1.35f, Ease::OutBack}, {1, 1.35f}, {1.35f, 0, Ease::InBack}})}})
        .AddClip({"CorrectClear",
                  {raysShown, raysOut, raysTurning, cheer, Track::Scale(body, {{0, 1}, {0.4f, 1.4f, Ease::OutBack}})}})
        .AddClip({"CallForAction",
                  {Track::Active(shine, {{0, 1}, {0.7f, 0}}), Track::X(shine, {{0, -520}, {0.7f, 520}}),
                   Track::Angle(body, {{0, 0}, {0.15f, 3}, {0.35f, -3}, {0.55f, 2}, {0.7f, 0}})}});
    return card;
}

Ref<MemoryGame> BuildMemoryGame(Builder root)
{
    const auto game = root.Add<MemoryGame>();
    BuildGameStage(root, *game, Model::TemplateType::MEMORY_GAME_PAGE_GENERIC);
    game->BestScorePopup_Template = BuildBestScoreBoard;
    game->Card_Template = BuildMemoryCard;

    const Builder hud = SafeArea(root);
    game->BtnPause = BuildPauseButton(hud);
    game->_textNumberCounterController = BuildScorePlate(hud);

    game->LeftCharacter = root.Child("LeftCharacter").At(BottomLeft, MARGIN).Size(CHARACTER).Art("mascot");
    game->RightCharacter = root.Child("RightCharacter").At(BottomRight, MARGIN).Size(CHARACTER).Art("mascot");

    const Builder table = root.Child("Table").Offset(0, TABLE_Y);
    game->_cardsHolderClassic = BuildCardsHolder(table.Child("Classic"), CLASSIC_TABLE);
    game->_cardsHolderWide = BuildCardsHolder(table.Child("Wide"), WIDE_TABLE);
    game->CardsContainer = table.Child("Cards");
    game->DisableBeforeSummary = {hud, game->CardsContainer};

    game->particleSystemBlast = table.Child("Blast").Size(200).Scale(1.5f).Add<ParticleSystem>(Sparkles(36));
    game->particleSystemFlow = BuildScoreFlow(table, game->_textNumberCounterController->Object());
    game->particleSystemClear1 = table.Child("Firework").Offset(-720, 260).Add<ParticleSystem>(Firework(Palette::PINK));
    game->particleSystemClear2 =
        table.Child("Firework").Offset(720, 200).Add<ParticleSystem>(Firework(Palette::ORANGE));
    game->particleSystemClear3 = table.Child("Confetti").Offset(0, -100).Add<ParticleSystem>(Confetti(110));
    const Builder points = table.Child("Points").Offset(0, 500);
    game->TextPointsOnCorrectAnimated = BuildPointsPop(points);
    game->AnimatorPointsOnCorrectAnimated = points.Get<Animator>();
    return game;
}

}
