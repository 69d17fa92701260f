/*
 * Builds the object trees of the video page and of the video pop-up, and gives the components
 * references to the parts that they drive. Both trees use the same main player, with other art for
 * its way out. Film surfaces are made before the controls, because later siblings are drawn in
 * front, so the order of the Child calls matters. Components are added first and get their
 * references afterwards.
 */
#include "app/look/look.h"
#include "content/video/interactive_video_player_controller.h"
#include "content/video/main_video_player_contoller.h"
#include "content/video/video_page.h"
#include "content/video/video_popup_view.h"
#include "framework/layout/canvas_helper.h"

namespace Moonpebble::inline Pages
{
namespace
{

// The answers are laid out in a box of this size, which is then scaled as a whole: four cards of
// 410 with three gaps of 30 take 1730 of the 2560.
constexpr Vec2 FILM{2560, 1440};
constexpr int ANSWERS = 4;
constexpr float ANSWER = 410, ANSWER_INSET = 60;
constexpr float TIME_WIDTH = 220, TRACK_HEIGHT = 40, TRACK_RIM = 7, HANDLE = 130;
constexpr TextStyle TIME_TEXT{.Face = Font::Boogaloo, .Size = 76, .Outline{Palette::INK, 7}};

/// A picture that a page's record may replace.
Builder Skin(Builder object, std::string_view art)
{
    const SpritePtr sprite = ShippedArt(art);
    // Art that is not found leaves the picture without a texture instead of failing the build.
    object.Picture(Fit::Contain)->Texture = sprite ? sprite->Texture : nullptr;
    return object;
}

/// The whole picture, with the night sky where the screen has another shape.
Ref<VideoPlayer> BuildSurface(Builder surface)
{
    Backdrop(surface.Stretch(), "backgrounds/night");
    const auto player = surface.Add<VideoPlayer>();
    player->Surface = surface.Child("Picture").Stretch().Picture(Fit::Contain);
    return player;
}

void BuildSlider(Builder slider, MainVideoPlayerContoller& player)
{
    const PanelStyle bar{.Radius = PanelStyle::ROUND};
    // The inset of 65, half the handle, keeps the handle within the slider's box at both ends; the
    // negative 20 grows the middle line into a track 40 high.
    const Builder track = slider.Child("Track").Span(MiddleLeft, MiddleRight, {HANDLE / 2, -TRACK_HEIGHT / 2});
    track.Child("Rim")
        .Stretch(-TRACK_RIM)
        .Fill({.Fill = Palette::PLUM, .Radius = PanelStyle::ROUND, .Border{Colors::WHITE, TRACK_RIM}});
    player.VideoSliderBG = track.Child("Background").Stretch().With<RawImage>(Fit::Stretch, TRACK_HEIGHT / 2);
    // Both anchors lie on the left edge, so the bar starts without width. It is made between
    // background and fill, so that it covers the first and not the second.
    player.bufferedSliderRect =
        track.Child("Buffered").Span(BottomLeft, TopLeft).Fill(bar).Tinted(Colors::WHITE.WithAlpha(0.3f));
    const Builder fill = track.Child("Fill").Stretch().Fill(bar).Tinted(Palette::YELLOW);
    player.VideoSliderBGFill = fill.Child("Picture").Stretch().With<RawImage>(Fit::Stretch, TRACK_HEIGHT / 2);
    player.VideoSliderHandler = Skin(track.Child("Handle").Size(HANDLE), "stars/full");

    player.VideoSlider = slider.Add<Slider>();
    player.VideoSlider->FillArea = fill;
    player.VideoSlider->Handle = player.VideoSliderHandler;
    slider.Add<PressEvents>();
}

Ref<MainVideoPlayerContoller> BuildMainPlayer(Builder root, Builder surface, std::string_view wayOutArt)
{
    const auto player = root.Stretch().Add<MainVideoPlayerContoller>();
    player->videoPlayer = BuildSurface(surface);
    // Made before the controls, so that it lies beneath them and gets only the taps that they
    // leave.
    player->BtnTapOnScreen = root.Child("BtnTapOnScreen").Stretch().Button();
    player->BtnTapOnScreen->DisableFeedback();

    const Builder controls = root.Child("Controls").Stretch().Inactive();
    player->VideoControlCanvas = controls.Add<CanvasGroup>();
    const Builder edges = SafeArea(controls);
    player->BtnBack = Skin(edges.Child("BtnBack").At(TopLeft, MARGIN).Size(CHILD_BUTTON), wayOutArt).Button();

    const Builder bar = edges.Child("Bar").Edge(Bottom, CHILD_BUTTON, {MARGIN, 0, MARGIN, 20});
    // Opaque, or a film's captions would show through the slider.
    bar.Child("Tray")
        .Stretch({CHILD_BUTTON / 2, 32, 0, 24})
        .Fill({.Fill = Palette::Lighter(Palette::INK, 0.18f),
               .FillBottom = Palette::INK,
               .Radius = PanelStyle::ROUND,
               .Border{Colors::WHITE, 9},
               .Shadow{Palette::SHADOW}});
    const Builder toggle = bar.Child("PlayAndPause").Edge(MiddleLeft, CHILD_BUTTON);
    player->_parentBtnPauseAndPlay = toggle;
    // The two buttons share one place, and only pause starts active, since the video plays by
    // itself once it is ready.
    player->BtnPlay = Skin(toggle.Child("BtnPlay").Stretch().Inactive(), "buttons/play").Button();
    player->BtnPause = Skin(toggle.Child("BtnPause").Stretch(), "buttons/pause").Button();

    const Builder times = bar.Child("Times").Stretch({CHILD_BUTTON, 0, 20, 0});
    player->VideoProgress = times.Child("VideoProgress").Edge(MiddleLeft, TIME_WIDTH).Label("", TIME_TEXT);
    player->VideoLeft = times.Child("VideoLeft").Edge(MiddleRight, TIME_WIDTH).Label("", TIME_TEXT);
    // The box starts 200 in and so overlaps each time label of 220 by 20; its track starts 65
    // further in, at 265, clear of the label.
    BuildSlider(times.Child("VideoSlider").Stretch({TIME_WIDTH - 20, 0}), *player);
    return player;
}

Ref<InteractiveVideoPlayerController> BuildInteractivePlayer(Builder root, Builder surface)
{
    const auto player = root.Size(FILM).With<ScaleToFit>().Add<InteractiveVideoPlayerController>();
    player->videoPlayer = BuildSurface(surface);

    const Builder layer = root.Child("Answers").Offset(0, -90).Size(FILM.x, ANSWER).Inactive();
    player->interactiveLayer = layer.With<LineLayout>(LineStyle{.Spacing = 30});
    for (int index = 0; index < ANSWERS; ++index)
    {
        // Without the cast the division would give 0 for each answer. The shares 0, 0.25, 0.5 and
        // 0.75 stagger the pop-in by 0, 0.1, 0.2 and 0.3, and set the bobbing cards apart.
        const float share = static_cast<float>(index) / ANSWERS;
        const Builder answer = PopIn(layer.Child("Answer").Size(ANSWER), 0.4f * share).With<Selectable>();
        // The card is drawn here, not in the picture, so that the tint of an answer does not swallow it.
        const PanelStyle look = CardStyle(Palette::BLUE);
        const Builder card = Bob(answer.Child("Card").Stretch(), 18, 1.8f, share).Fill(look);
        const Builder picture = card.Child("Picture").Stretch(ANSWER_INSET);
        // Both arrays grow together, so one index means the same answer in each.
        player->answersButtonsArray.push_back({answer.Add<PressEvents>(), card.Get<Panel>(), look});
        player->answersImageArray.push_back(picture.Picture(Fit::Contain));
    }
    return player;
}

}

Ref<VideoPage> BuildVideoPage(Builder root)
{
    const auto page = root.Stretch().Blocker().Add<VideoPage>();
    const Builder surfaces = root.Child("Surfaces").Stretch();
    // The episode is made last and so starts in front; the page swaps the two with
    // SetAsLastSibling.
    const Builder clip = surfaces.Child("FeedbackClip"), episode = surfaces.Child("Episode");
    page->interactiveTexture = clip;
    page->videoControlTexture = episode;
    page->mainVideoPlayerContoller = BuildMainPlayer(root.Child("MainPlayer"), episode, "buttons/back");
    page->interactivePlayerController = BuildInteractivePlayer(root.Child("InteractivePlayer"), clip);
    return page;
}

void BuildVideoPopup(Builder root)
{
    const auto popup = root.Named("VideoPopup").Stretch().Blocker().Add<VideoPopupView>();
    popup->CanvasGroup = root.Add<CanvasGroup>();
    const Builder surface = root.Child("Video");
    popup->Player = BuildMainPlayer(root.Child("MainPlayer"), surface, "buttons/close");
    // The player's back button serves as the pop-up's close button, so the player has to be built
    // first.
    popup->CloseButtons = {popup->Player->BtnBack};
}

}
