/*
 * Shows a home page and a sticker book from mock systems, with shipped art and sound in place of
 * servers. BuildPreview creates the mocks, the board and a HomePagePreview, and links them by the
 * preview's public references. Begin then starts both systems, and once the content is ready Show
 * adds a card for each picture, writes the sticker book's line and loads the music.
 */
#include <fmt/format.h>

#include "app/developer/developer_look.h"
#include "framework/layout/aspect_ratio_grid_layout_group_view.h"
#include "host/audio/audio_source.h"
#include "host/audio/shipped_sound.h"
#include "host/ui/canvas.h"
#include "scenes/developer/developer_scenes.h"
#include "server/cms/mock_content_system.h"
#include "server/cms/sticker_book_data.h"
#include "server/resources/mock_resource_system.h"

namespace Moonpebble
{
namespace
{

/// Shows the home page that a content system describes, each picture as it arrives.
class HomePagePreview : public Component
{
public:
    // BuildPreview sets all five references, and they must be in place before Begin runs.
    Ref<IContentSystem> Content;
    Ref<IResourceSystem> Resources;
    Ref<SceneObject> Pictures;
    Ref<AudioSource> Music;
    Ref<Text> StickerBook;

    void Begin() override
    {
        // The resources are started first, because Show asks for pictures and music as soon as the
        // content calls it.
        Resources->Initialize({});
        Content->Initialize({}, {this, &HomePagePreview::Show});
    }

private:
    void Show()
    {
        const auto page = Content->GetData<HomePageData>();
        AddPicture(MockConstants::SpecialImageForTesting_1);
        AddPicture(MockConstants::SpecialImageForTesting_2);
        for (const std::string& id : page->SpritesForFranchises)
            AddPicture(id);

        // Without a sticker book the line stays empty. Each collection replaces the text of the
        // one before, so with several the last is shown.
        if (const auto book = Content->GetData<StickerBookDataContainer>())
            for (const CollectionData& collection : book->Collections)
                StickerBook->SetValue(
                    fmt::format("Sticker book: \"{}\", {} stickers", collection.Name, collection.Stickers.size()));

        // Holds page by value, as the sound may finish loading after Show has returned.
        const auto play = [this, page] { Music->PlayOneShot(Resources->GetAudio(page->BackgroundMusic)); };
        Resources->LoadAudio(page->BackgroundMusic, false, {this, play});
    }

    // The card is added at once with an empty picture, so the cards stand in the order of the
    // calls and not in that in which the pictures arrive.
    void AddPicture(const std::string& id)
    {
        // Returns the Image inside the card, which Instantiate passes on so that the callback
        // below can fill it.
        const auto buildCard = [&](Builder card) {
            DeveloperLook::Well(card.Named(id));
            card.Child("Id").Edge(Bottom, 60, 16).Label(id, BODY_TEXT.Sized(26));
            return card.Child("Picture").Stretch({30, 30, 30, 80}).Add<Image>(nullptr, Fit::Contain);
        };
        const Ref<Image> image = Instantiate(buildCard, Pictures);
        // The image and the id are captured by value because both locals may be gone when the
        // sprite arrives.
        Resources->LoadSprite(id, false, {this, [this, image, id] { image->Sprite = Resources->GetSprite(id); }});
    }
};

// One collection with three stickers, so the line reads: Sticker book: "Pond friends", 3 stickers.
constexpr char MOCK_STICKER_BOOK[] =
    R"([{"id": 1, "name": "Pond friends", "stringId": "pond", "orderNo": 1, "stickers": [
    {"id": 11, "name": "frog", "stringId": "frog", "sticker_collection": 1, "orderNo": 1, "rarity": "common"},
    {"id": 12, "name": "duck", "stringId": "duck", "sticker_collection": 1, "orderNo": 2, "rarity": "rare"},
    {"id": 13, "name": "swan", "stringId": "swan", "sticker_collection": 1, "orderNo": 3, "rarity": "legendary"}]}])";

void BuildPreview(Builder root)
{
    const auto resources = root.Named("MockSystems").With<Canvas>().Add<MockResourceSystem>();
    // The default sprite and the two special ones differ, so the first two cards can be told from
    // the franchises' cards.
    resources->_defaultSprite = ShippedArt("mascot");
    resources->_specialSprite_1 = ShippedArt("cast/owl");
    resources->_specialSprite_2 = ShippedArt("cast/hedgehog");
    resources->_defaultAudio = ShippedSound("magic");

    const Builder board = DeveloperLook::Board(root.Child("Board"), "Without servers", {2200, 900});
    const Builder pictures = board.Child("Pictures").Stretch({0, 0, 0, 90});
    const auto scaler = pictures.Add<AspectRatioGridLayoutGroupView>();
    // The scaler works on the grid of its own object, so both are added to the same builder.
    scaler->_grid = pictures.Add<GridLayout>(GridStyle{.Rows = 2});
    scaler->_baseCellSize = 330;
    scaler->_baseSpacing = 26;
    scaler->_aspectRatioMultiplier = 0.1f;

    const auto preview = root.Add<HomePagePreview>();
    const auto content = root.Add<MockContentSystem>();
    // Given to the mock before Begin initializes it, so that the book is there when Show asks for
    // it.
    content->StickerBookJson = MOCK_STICKER_BOOK;
    preview->Content = content;
    preview->StickerBook = board.Child("StickerBook").Edge(Bottom, 70).Label({}, BODY_TEXT.Sized(44));
    preview->Resources = resources;
    preview->Pictures = pictures;
    preview->Music = root.Add<AudioSource>();
}

}

void BuildMockSystemsScene()
{
    Instantiate(BuildPreview);
}

}
