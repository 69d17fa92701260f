/*
 * Lays out the pause menu and the best score board, each as a board that pops in over a dimmed,
 * input-blocking background. The builders add the controller to the root first and then store each
 * control in it as it is made. Pictures, the title and the score stay blank here, for the game to
 * fill from its record.
 */
#include "app/look/look.h"
#include "content/widgets/text_number_counter_controller.h"
#include "games/common/game_layout.h"
#include "games/common/game_popups.h"

namespace Moonpebble::inline Pages
{
namespace
{

// Offsets on the board count from its middle, so its edges lie at 700 to the sides and 450 up and
// down.
constexpr Vec2 BOARD{1400, 900};

Builder BoardOverDimmer(Builder root)
{
    root.Stretch().Blocker();
    const Builder dimmer = root.Child("Dimmer").Stretch().Fill(Palette::DIM);
    // The dimmer fades in on its own, apart from the board's pop-in.
    dimmer.With<Animator>(AnimationClip{"In", {Track::Alpha(dimmer, {{0, 0}, {0.2f, 1}})}});
    const Builder board = PopIn(root.Child("Board").Size(BOARD));
    board.Picture();
    return board;
}

}

Ref<PauseMenuPopupController> BuildPauseMenu(Builder root)
{
    // Three buttons of 260 at -370, 0 and 370 leave gaps of 110 and span 1000 of the board's 1400.
    constexpr float SMALL = 260, ROW = -205, APART = 370;

    const auto popup = root.Named("PauseMenu").Add<PauseMenuPopupController>();
    const Builder board = BoardOverDimmer(root);
    popup->BackGround = board;
    Spin(board.Child("Rays").Offset(0, 145).Size(560).Art("sunburst").Tinted(Palette::YELLOW.WithAlpha(0.7f)), 24);
    // Centred near the top left corner with a half size of 180, the mascot reaches 70 beyond the
    // board's side and 120 above it.
    Sway(board.Child("Mascot").Offset(-590, 390).Size(360).Art("mascot"), 7);
    popup->BtnContinue = ContentButton(Pulse(board.Child("BtnContinue").Offset(0, 145).Size(400), 1.05f));
    popup->BtnExit = ContentButton(board.Child("BtnExit").Offset(-APART, ROW).Size(SMALL));
    popup->BtnRestart = ContentButton(board.Child("BtnRestart").Offset(0, ROW).Size(SMALL));
    popup->BtnSoundOn = ContentButton(board.Child("BtnSoundOn").Offset(APART, ROW).Size(SMALL));
    // The same place as BtnSoundOn, since the controller shows just one of the two.
    popup->BtnSoundOff = ContentButton(board.Child("BtnSoundOff").Offset(APART, ROW).Size(SMALL));
    return popup;
}

Ref<BestScorePopupController> BuildBestScoreBoard(Builder root)
{
    const auto popup = root.Named("BestScore").Add<BestScorePopupController>();
    const Builder board = BoardOverDimmer(root);
    popup->BackGround = board;

    const Builder rays = board.Child("Rays").Size(560).Art("sunburst").Tinted(Palette::YELLOW);
    // No clip at the start: the rays wait for the trigger "In", which Show sets. Clip and trigger
    // must keep the same name.
    popup->CharacterBackGround = rays.Add<Animator>();
    // The rays turn evenly by 90 degrees in 3 seconds, as long as the board stays up, so they
    // don't stop before it hides.
    popup->CharacterBackGround->AddClip(
        {"In", {Track::Scale(rays, {{0, 0}, {0.5f, 1}}), Track::Angle(rays, {{0, 0}, {3, -90, Ease::Linear}})}});

    const Builder trophy = board.Child("Trophy").Size(400);
    popup->TrophyPictureObject = trophy.Picture(Fit::Contain)->Object();
    popup->Character = trophy.Add<Animator>();
    popup->Character->AddClip({"In", {Track::Scale(trophy, {{0, 0}, {0.9f, 1, Ease::OutElastic}})}});

    popup->TitleText = board.Child("Title").At(Top, 90).Size(1000, 150).Label("", HEADING_TEXT);
    const Builder score = board.Child("Points").At(Bottom, 90).Size(700, 160);
    score.Label("", TITLE_TEXT);
    // Sits on the same object as the empty label above, whose text it drives.
    popup->ScoreTextNumberCounter = score.Add<TextNumberCounterController>();
    popup->BtnClose = ContentButton(board.Child("BtnClose").At(TopRight, -40).Size(CHILD_BUTTON));
    popup->CharacterEffect = board.Child("Confetti").Add<ParticleSystem>(Confetti());
    return popup;
}

}
