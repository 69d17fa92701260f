/*
 * Builds the sticker book's object tree in code: backdrop, album with its slots, lock sheet,
 * title, arrows, close button and reveal panel. BuildStickerBookPage is the one function visible
 * outside; the helpers each build a part and hand back what the page keeps in its public fields.
 * Apart from the reveal's chime, no behaviour is wired here: StickerBookPageView hooks up the
 * clicks and later fills the slots. The page, the lock and the reveal panel all start inactive.
 */
#include "content/rewards/reward_look.h"
#include "content/sticker_book/sticker_book_page_view.h"
#include "framework/layout/canvas_helper.h"
#include "host/audio/audio_source.h"
#include "host/audio/shipped_sound.h"

namespace Moonpebble::inline Pages
{
namespace
{

using namespace Palette;

// Ten slots in all. The page fills slots and not stickers, so an eleventh sticker of a collection
// would get no place.
constexpr int COLUMNS = 5, ROWS = 2;
// Even, so that outer and inner stars still alternate where the ring closes: star 15 is an inner
// one beside the outer star 0.
constexpr int WREATH_STARS = 16;
/// The reveal: the ring's stars reach 800 from its middle at their largest pulse; the button stands below it.
constexpr float RING_ROOM = 1620, STAGE_MARGIN = 20, DONE_SIZE = 240, DONE_TOP = 290;
// Five cells and four gaps of 2 take 5 * 346 + 8 = 1738 of the 1818 that SHEET leaves of the
// album's width; two rows and a gap of 18 take 710 of the 890 in height.
constexpr float SLOT = 346;
constexpr Vec2 ALBUM{2000, 1040};
/// From the picture of the album to its top sheet.
constexpr Insets SHEET{116, 58, 66, 92};
constexpr std::string_view PREVIOUS = "buttons/previous", NEXT = "buttons/next";

Ref<StickerElement> BuildSlot(Builder slot, int index)
{
    const auto element = slot.Add<StickerElement>();
    element->_btnShowElement = slot.Button();
    // The tilt follows the index's parity. As a row has five slots, slot 0 and slot 5 below it
    // lean opposite ways too.
    const Builder card = slot.Child("Card").Stretch().Angle(index % 2 == 0 ? 1.5f : -1.5f);
    // The card and the sticker start inactive; OnStickerReceived turns them on once it knows what
    // the slot holds.
    element->_imgBackground = PopIn(card.Child("Rarity").Stretch().Inactive(), index * 0.03f).Add<Image>();
    // Sway works on the holder and PopIn on the sticker inside it, so that each effect has an
    // object of its own.
    const Builder holder = Sway(card.Child("Holder").Stretch(38), 2.5f, 3.4f, index * 0.1f);
    element->_imgOriginal =
        PopIn(holder.Child("Sticker").Stretch().Inactive(), index * 0.03f).Add<Image>(nullptr, Fit::Contain);
    return element;
}

Builder BuildLock(Builder lock)
{
    // Takes the same insets as the slot grid, so it covers the slots but not the arrows or the
    // close button, which lie outside the album. OnCollectionsReceived switches it on and off.
    lock.Stretch(SHEET).Inactive().Blocker().Fill(Lighter(PURPLE, 0.45f).WithAlpha(0.62f), 44);
    const Builder badge = PopIn(lock.Child("Badge").Offset(0, -30));
    badge.Child("Glow").Size(900).Art("glow").Tinted(Colors::WHITE.WithAlpha(0.9f));
    Sway(badge.Child("Padlock").Size(480).Art("sticker_book/lock"));
    return lock;
}

Ref<Button> BuildArrow(Builder root, std::string_view art)
{
    return root.Size(CHILD_BUTTON).Art(art).Button();
}

Ref<AnimationPanelView> BuildRevealPanel(Builder root)
{
    const auto panel = root.Stretch().Inactive().Add<AnimationPanelView>();
    // The button is the stretched root itself, so a tap anywhere on the panel counts. The check
    // mark further down is a mere picture without a button.
    panel->_btnHidePanel = root.Button();
    panel->_btnHidePanel->DisableFeedback();

    root.Child("Dim").Stretch().Fill({.Fill = Darker(BLUE, 0.55f), .FillBottom = Lighter(PURPLE, 0.1f)});
    BuildRays(root, 3000, 0.45f);
    Pulse(root.Child("Glow").Size(1600).Art("glow").Tinted(Lighter(YELLOW, 0.55f)), 1.12f, 2.4f);
    // The ring is drawn at one size and shrinks to the room above the button, which its stars would hide otherwise.
    const Builder stage =
        root.Child("Stage").Stretch({0, STAGE_MARGIN, 0, DONE_TOP + STAGE_MARGIN}).Child("Fit").Size(RING_ROOM);
    stage.With<ScaleToFit>();
    const Builder wreath = Spin(stage.Child("Wreath"), -50);
    for (int index = 0; index < WREATH_STARS; ++index)
    {
        const float share = static_cast<float>(index) / WREATH_STARS;
        // Each spoke is turned about the middle, 22.5 degrees from the last, and its star is
        // pushed outwards. An outer star reaches 700 + 160 * 1.25 / 2 = 800, and RING_ROOM is
        // twice that plus 20.
        const Builder star = wreath.Child("Spoke").Angle(360 * share).Child("Star").Offset(0, index % 2 ? 560 : 700);
        Pulse(star.Size(index % 2 ? 110 : 160).Art("stars/full"), 1.25f, 1.8f, share);
    }
    const Builder grow = stage.Child("Grow");
    panel->_previewSlot = Sway(grow.Child("Preview").Size(820)).Add<Image>(nullptr, Fit::Contain);
    Pulse(root.Child("Done").Offset(0, DONE_TOP - DONE_SIZE / 2, Bottom).Size(DONE_SIZE).Art("buttons/check"));

    const auto chime = root.Add<AudioSource>();
    // The preview grows from a fifth of its size and turns upright within 0.9 seconds, while the
    // event at time 0 plays the chime. The lambda holds its own reference to the audio source, as
    // it runs long after this function has returned.
    grow.With<Animator>(AnimationClip{.Name = "In",
                                      .Tracks{Track::Scale(grow, {{0, 0.2f}, {0.9f, 1, Ease::OutBack}}),
                                              Track::Angle(grow, {{0, -40}, {0.9f, 0, Ease::OutBack}})},
                                      .Events{{0, {chime, [chime] { chime->PlayOneShot(ShippedSound("magic")); }}}}});
    ParticleStyle sparkles = Sparkles(50);
    sparkles.PlaysOnActivation = true;
    sparkles.Speed = {1000, 3000};
    root.Child("Sparkles").With<ParticleSystem>(sparkles);

    // Must stay after the last child is added: a graphic created later would be missing from the
    // list and would not start transparent.
    panel->_transparentElements = root.Object()->GetComponentsInChildren<Graphic>();
    for (const Ref<Graphic>& element : panel->_transparentElements)
        element->SetAlpha(0);
    return panel;
}

}

Ref<StickerBookPageView> BuildStickerBookPage(Builder root)
{
    // OnCreated uses the close button, the four arrows and the reveal panel without null checks,
    // so all of them have to be assigned before it runs.
    const auto page = root.Named("StickerBook").Stretch().Blocker().Inactive().Add<StickerBookPageView>();
    page->TurnSound = ShippedSound("flip");
    Backdrop(root, "backgrounds/pebble_park");
    root.Child("Twinkles").Stretch().With<ParticleSystem>(Twinkles());

    const Builder safe = SafeArea(root);
    // The album keeps a fixed size and is scaled as a whole to the room on the desk, so everything
    // inside it can be placed in the album's own units.
    const Builder desk = safe.Child("Desk").Stretch({MARGIN, 0}).Child("Fit").Size(ALBUM).With<ScaleToFit>();
    const Builder album = PopIn(desk.Child("Album").Offset(0, -20).Size(ALBUM).Art("sticker_book/album"));
    const Builder grid = album.Child("Slots").Stretch(SHEET).With<GridLayout>(
        GridStyle{.CellSize = Vec2(SLOT), .Spacing{2, 18}, .Columns = COLUMNS, .Padding{24, 90, 0, 0}});
    // The order of the slots is the order of the stickers: slot n shows sticker n of the
    // collection.
    for (int index = 0; index < COLUMNS * ROWS; ++index)
        page->_stickerElements.push_back(BuildSlot(grid.Child("Slot"), index));
    page->_lockPanel = BuildLock(album.Child("LockPanel"));
    page->TxtTitle = BuildRibbon(album.Child("Ribbon").Offset(30, -30, Top), 1250);

    // Both pairs are built, at the sides for mobile and at the bottom for tablet; ShowArrows
    // leaves at most one pair active.
    page->_btnArrowLeftMobile = BuildArrow(safe.Child("BtnArrowLeftMobile").At(MiddleLeft, {MARGIN, -20}), PREVIOUS);
    page->_btnArrowRightMobile = BuildArrow(safe.Child("BtnArrowRightMobile").At(MiddleRight, {MARGIN, -20}), NEXT);
    page->_btnArrowLeftTablet = BuildArrow(safe.Child("BtnArrowLeftTablet").At(Bottom, {-190, 20}), PREVIOUS);
    page->_btnArrowRightTablet = BuildArrow(safe.Child("BtnArrowRightTablet").At(Bottom, {190, 20}), NEXT);
    page->_btnClose = safe.Child("BtnClose").At(TopRight, 30).Size(CHILD_BUTTON).Art("buttons/close").Button();
    page->_animationPanelView = BuildRevealPanel(root.Child("RevealPanel"));
    return page;
}

}
