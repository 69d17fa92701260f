/*
 * Builds the quiz page: the stage, the score and stars, the question plate, the places for two,
 * three or four cards, and the functions that later make the cards, the progress bar and the intro
 * video. BuildPracticePage hands these to the fields of PracticePage, whose routines then show,
 * move and hide them. BuildAnswerCard also defines the clips that a round plays on a card.
 */
#include "app/look/look.h"
#include "content/answer_bar/progress_bar_controller.h"
#include "content/widgets/text_number_counter_controller.h"
#include "framework/layout/canvas_helper.h"
#include "games/common/card_motion.h"
#include "games/common/game_layout.h"
#include "games/quiz/practice_page.h"

namespace Moonpebble::inline Pages
{
namespace
{

// Four cards span 3 × 585 + 560 = 2315, which fits the table's width of 2440 and leaves a gap of
// 25 between neighbours.
constexpr float CARD = 560, CARD_RADIUS = 64, CARD_PITCH = 585;
constexpr float CARDS_Y = -150;
/// The question and four cards; it shrinks on a narrow screen.
constexpr Vec2 TABLE{2440, 900};

std::vector<Ref<SceneObject>> BuildPlaces(Builder row, int count)
{
    std::vector<Ref<SceneObject>> places;
    for (int place = 0; place < count; ++place)
        places.push_back(row.Child("Place").Offset((place - (count - 1) / 2.0f) * CARD_PITCH, 0));
    return places;
}

}

// The clips move the body and not the root, so the card's place and its button stay put while the
// picture travels. The two particle effects hang on the root as well, so the body's turning and
// fading does not touch them.
Ref<CardController> BuildAnswerCard(Builder root)
{
    const auto card = root.Named("Card").Size(CARD).Add<CardController>();
    root.Button();
    const Builder body = root.Child("Body").Size(CARD);
    card->ToBeDisableBeforeInAnim = body;

    const Builder halo = body.Child("Halo").Stretch(2).Fill(
        {.Fill = Palette::GREEN, .Radius = CARD_RADIUS + 18, .Shadow{Palette::Lighter(Palette::YELLOW), {0, 0}, 110}});
    const Builder back = body.Child("Back").Stretch();
    card->BackTexture = back.Picture()->Object();
    const Builder front = body.Child("Front").Stretch();
    front.Add<MeshImage>(CARD_RADIUS);
    card->FrontTexture = front;
    const Builder after = body.Child("AfterImage").Stretch();
    after.Add<MeshImage>(CARD_RADIUS);
    card->AfterImageObject = after;
    const Builder sparkles = root.Child("Sparkles").Size(300), confetti = root.Child("Confetti").Size(200).Scale(0.8f);
    sparkles.Add<ParticleSystem>(Sparkles(30));
    confetti.Add<ParticleSystem>(Confetti(45));
    card->CorrectAnswerEffect1 = sparkles;
    card->CorrectAnswerEffect2 = confetti;

    // Shared by the two clips that mark the right card, one for a right click and one for a wrong
    // click.
    const Track haloOn = Track::Active(halo, {{0, 1}});
    // In also restores the starting look, with the back showing, the halo and both pictures off
    // and the body opaque, whichever clip ran before. X and Y are offsets from the card's place.
    root.Add<Animator>()
        ->AddClip({"In",
                   {Track::Active(halo, {{0, 0}}), Track::Active(back, {{0, 1}}), Track::Active(front, {{0, 0}}),
                    Track::Active(after, {{0, 0}}), Track::Alpha(body, {{0, 1}}),
                    Track::Scale(body, {{0, 0.6f}, {0.6f, 1}}), Track::X(body, {{0, -700}, {0.6f, 0, Ease::OutCubic}}),
                    Track::Y(body, {{0, -1300}, {0.7f, 0, Ease::OutBack}}),
                    Track::Angle(body, {{0, 50}, {0.8f, 0, Ease::OutBack}})}})
        .AddClip({"Flip", TurnOver(body, back, front, 0.42f)})
        .AddClip({"Correct",
                  {haloOn, Track::Scale(body, {{0, 1}, {0.33f, 1.2f, Ease::OutBack}, {0.75f, 1}}),
                   Track::Y(body, {{0, 0}, {0.3f, 70, Ease::OutQuad}, {0.75f, 0, Ease::OutBounce}})}})
        .AddClip({"IncorrectRight",
                  {HeadShake(body), Track::Scale(body, {{0.4f, 1}, {0.8f, 0.86f}}),
                   Track::Alpha(body, {{0.4f, 1}, {0.8f, 0.6f}})}})
        .AddClip(
            {"IncorrectWrong",
             {haloOn,
              Track::Scale(body, {{0, 1}, {0.35f, 1.16f, Ease::OutBack}, {0.8f, 1.04f}, {1.2f, 1.16f}, {1.8f, 1}})}})
        .AddClip({"AfterImage", TurnOver(body, front, after, 0.45f)})
        .AddClip({"AfterImageToIdle", {Track::Active(after, {{0, 0}}), Track::Active(front, {{0, 1}})}})
        .AddClip({"Out",
                  {Track::Y(body, {{0, 0}, {0.33f, -1400, Ease::InBack}}),
                   Track::X(body, {{0, 0}, {0.33f, 400, Ease::InQuad}}),
                   Track::Angle(body, {{0, 0}, {0.33f, -35, Ease::InQuad}})}})
        .AddClip({"Clear",
                  {Track::Scale(body, {{0, 1}, {0.32f, 0, Ease::InBack}}),
                   Track::Angle(body, {{0, 0}, {0.32f, -90, Ease::InQuad}})}});
    return card;
}

// The picture covers the whole screen, while the skip button keeps to the safe area. No click
// handler is attached here.
Ref<SkipableVideoController> BuildSkipableVideo(Builder root)
{
    const auto video = root.Named("Intro").Stretch().Add<SkipableVideoController>();
    video->videoPlayer = root.Add<VideoPlayer>();
    video->videoPlayer->Surface = root.Child("Screen").Stretch().Picture(Fit::Cover);
    video->BtnSkip = ContentButton(SafeArea(root).Child("BtnSkip").At(BottomRight, MARGIN).Size(CHILD_BUTTON));
    return video;
}

Ref<PracticePage> BuildPracticePage(Builder root)
{
    const auto page = root.Add<PracticePage>();
    BuildGameStage(root, *page, Model::TemplateType::PRACTICE_PAGE_GENERIC);
    // Stored as functions, so no card is built yet; CardsFirstSetup makes its cards from this one.
    page->Card_Template = BuildAnswerCard;
    page->ProgressBar_Template = BuildProgressBar;
    page->ProgressBar_Font_Template = BuildProgressBarNumber;
    page->ProgressBar_Level_Template_classic = BuildProgressBarLevelClassic;
    page->ProgressBar_Level_Template_wide = BuildProgressBarLevelWide;
    page->SkipableVideo_Template = BuildSkipableVideo;

    const Builder hud = SafeArea(root);
    page->BtnPause = BuildPauseButton(hud);
    page->StarsContainer = BuildStarRow(hud.Child("Stars").At(Top, {0, MARGIN}));
    page->_textNumberCounterController = BuildScorePlate(hud);
    page->ProgressBarContainer = root.Child("Progress").Offset(0, 125, Bottom);
    // The progress bar is left out because the summary borrows it; before the video it is switched
    // off with the rest.
    page->DisableBeforeSummary = {hud};
    page->DisableBeforeVideo = {hud, page->ProgressBarContainer};

    const Builder table = root.Child("Middle").Stretch({0, 240, 0, 220}).Child("Table").Size(TABLE).With<ScaleToFit>();
    PanelStyle plateStyle = CardStyle(Colors::WHITE);
    plateStyle.Border.Width = 12;
    // Starts inactive; LoadNextQuestion shows it once the text is set.
    const Builder plate = PopIn(table.Child("Question").Offset(0, 325).Size(2200, 220).Fill(plateStyle).Inactive());
    page->QuestionPlate = plate;
    page->QuestionText = plate.Child("Text").Stretch({80, 20}).Label("", BODY_TEXT);

    const Builder row = table.Child("Row").Offset(0, CARDS_Y);
    page->CardsPlaceHoldersFor2Cards = BuildPlaces(row, 2);
    page->CardsPlaceHoldersFor3Cards = BuildPlaces(row, 3);
    page->CardsPlaceHoldersFor4Cards = BuildPlaces(row, 4);
    // A container of its own, as HideCards destroys all its children and the places beside it must
    // survive.
    page->CardsContainer = row.Child("Cards");
    page->VideoItemContainer = root.Child("Video").Stretch();
    return page;
}

}
