/*
 * Builds two scenes for trying out resource loading, both fed by the same sample list. The loader
 * scene gives each sample an item with its own text, image and audio source, which
 * TestingResourceLoader collects and fills. The cache scene has a single result area, where
 * TestingResourceSystem shows one kind at a time. Each tester gets a ResourceLoader on its own
 * root object.
 */
#include "app/developer/developer_look.h"
#include "host/config/deployment.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/text/strings.h"
#include "host/ui/canvas.h"
#include "host/ui/scroll_view.h"
#include "scenes/developer/developer_scenes.h"
#include "scenes/developer/testing_resource_system.h"

namespace Moonpebble
{
namespace
{

using namespace DeveloperLook;
using namespace Testing;

constexpr Vec2 BOARD{2200, 1000};
constexpr float ABOVE_CONTROLS = CONTROL_HEIGHT + 50;
// Rich text is off, so that markup inside a downloaded text is shown as it was received.
constexpr TextStyle RAW_TEXT{
    .Size = 34, .Tint = Palette::INK, .Align = TextAlign::Left, .Vertical = VerticalAlign::Top, .RichText = false};

// The order matters to both scenes: the loader scene numbers its items by it, and the cache scene
// takes the first entry of each kind, so the second sprite appears in the loader scene only.
std::vector<ResourceInspectorItemInfo> SampleResources()
{
    const Deployment& servers = Service<Deployment>();
    const std::string media = "https://prod." + servers.ContentDomain + "/1/shared/";
    return {{ResourceType::Sprite, media + "image/word_dolphin.png"},
            {ResourceType::Sprite, media + "image/word_balloon.png"},
            {ResourceType::Sound, media + "audio/effect_fanfare.ogg"},
            {ResourceType::Json, servers.CmsProdRoot + "/collections?language=UNKNOWN"}};
}

/// Shows a speaker while its item's sound plays, since a sound has nothing else to show.
class PlayingSpeaker : public Component
{
public:
    Ref<AudioSource> Source;
    Ref<SceneObject> Speaker;

    void Update() override { Speaker->SetActive(Source->IsPlaying()); }
};

Ref<Image> BuildImage(Builder room)
{
    return room.Child("Image").Size(100).With<ScaleToFit>().Add<Image>();
}

// Text, image and audio source are set for every kind of resource, because a reload clears all
// three on each item without checking them.
void BuildItem(Builder item, int index, const ResourceInspectorItemInfo& resource)
{
    const auto info = Well(item).Add<TestResourceLoadingInfo>();
    info->Url = resource.Url;
    info->ResourceType = resource.ResourceType;
    // The query goes first, then the last part of the path is kept: "collections?language=UNKNOWN"
    // at index 3 is labelled "3: collections".
    const std::string fileName = Strings::Split(Strings::Split(resource.Url, '?').front(), '/').back();
    item.Child("Name").Edge(Top, 80, {30, 20}).Label(fmt::format("{}: {}", index, fileName), CAPTION.Sized(40));

    const Builder result = item.Child("Result").Stretch({30, 110, 30, 30}).Clipped();
    info->TargetText = result.Child("Text").Stretch().Label({}, RAW_TEXT);
    info->TargetImage = BuildImage(result.Child("Picture").Stretch({0, 60, 0, 0}));
    info->AudioSource = result.Add<AudioSource>();
    if (resource.ResourceType == ResourceType::Sound)
    {
        // Sits on the result and not on the speaker it switches, so that hiding the speaker does
        // not switch off the watcher too.
        const auto speaker = result.Add<PlayingSpeaker>();
        speaker->Source = info->AudioSource;
        speaker->Speaker = result.Child("Speaker").At(Middle, {0, -30}).Size(300).Art("buttons/sound_on").Inactive();
    }
}

void BuildLoader(Builder root)
{
    const Builder body = Board(root.Named("ResourceLoader").With<Canvas>().Child("Board"), "Resource loader", BOARD);
    // The tester looks for its loader on its own object, so both have to be added to the same
    // root.
    const auto tester = root.With<ResourceLoader>().Add<TestingResourceLoader>();

    const Builder items = Row(body.Child("Items").Stretch({0, 0, 0, ABOVE_CONTROLS}), Middle);
    // Four items of 523 take 2092 of the board's 2200 and leave 108 for the three gaps. A fifth
    // sample would need narrower items.
    for (int index = 0; const ResourceInspectorItemInfo& resource : SampleResources())
        BuildItem(items.Child("Item").Size(523, BOARD.y - ABOVE_CONTROLS), index++, resource);

    const Builder controls = Row(body.Child("Controls").Edge(Bottom, CONTROL_HEIGHT), Middle);
    tester->_buttonReloading = Action(controls, "BtnReload", "Load all", 480).Button;
    const auto force = Action(controls, "BtnForce", "Force item", 480, Palette::BLUE).Button;
    const auto index = Field(controls, "ForcedIndex", "0", 180);
    index->SetType(ContentType::Integer);
    index->SetCharacterLimit(3);
    // Text that is no number becomes -1, which the tester's Update reads as nothing to force. A
    // number past the last item gets through here and is refused in Force.
    force->Clicked.Add(tester, [=] { tester->_forcingTextureIndex = Strings::ToInt(index->Value()).value_or(-1); });
}

void BuildCache(Builder root)
{
    const Builder body = Board(root.Named("ResourceCache").With<Canvas>().Child("Board"), "Resource cache", BOARD);
    const auto tester = root.With<ResourceLoader>().Add<TestingResourceSystem>();
    tester->_resources = SampleResources();

    const Builder result = Well(body.Child("Well").Stretch({0, 0, 0, ABOVE_CONTROLS})).Child("Result").Stretch(40);
    tester->_imgResource = BuildImage(result);
    tester->_audioResource = result.Child("Sound").Size(360).Art("buttons/sound_on").Add<AudioSource>();
    // Starts with no height and is sized to its text, so that the scroll view below has the whole
    // text as its content.
    const Builder json = result.Clipped().Child("Json").Edge(Top, 0).With<SizeFitter>(Axis::Vertical);
    tester->_txtResourceJson = json.Label({}, RAW_TEXT);
    result.Add<ScrollView>(Axis::Vertical)->Content = json;

    const Builder controls = Row(body.Child("Controls").Edge(Bottom, CONTROL_HEIGHT));
    // These two are kept with their labels, which UpdateDisplay rewrites for the current kind; the
    // remove button's caption is fixed, so the button alone is enough.
    tester->_btnResourceType = Action(controls, "BtnKind", {}, 560, Palette::BLUE);
    tester->_btnLoad = Action(controls, "BtnLoad", {}, 1008);
    tester->_btnRemove = Action(controls, "BtnRemove", "Remove", 560, Palette::RED).Button;
}

}

void BuildResourceLoaderScene()
{
    Instantiate(BuildLoader);
}

void BuildResourceCacheScene()
{
    Instantiate(BuildCache);
}

}
