/*
 * Offers two variants of the app for developers: one started with the production flag off, and one
 * with a drawer of server requests over it. Each row of the drawer pairs a tester component with
 * input fields; its button copies the fields into the tester and then raises a flag that asks for
 * the request. The rows share no state with each other.
 */
#include "app/developer/developer_look.h"
#include "app/environments/build_flavor.h"
#include "host/config/deployment.h"
#include "host/core/log.h"
#include "host/core/services.h"
#include "host/text/enum_names.h"
#include "host/text/strings.h"
#include "host/ui/canvas.h"
#include "scenes/app_scene.h"
#include "scenes/developer/developer_scenes.h"
#include "scenes/developer/server_testers.h"

namespace Moonpebble
{
namespace
{

using namespace DeveloperLook;

constexpr float CAPTION_WIDTH = 420, ACTION_WIDTH = 340;
// Above the default sorting order, so that the tests' canvas is drawn over the app's.
constexpr int OVER_THE_APP = 1;

// Adds a captioned row and returns its builder, to which the caller adds the tester and its
// controls.
Builder Line(Builder lines, std::string name, std::string caption)
{
    const Builder row = Row(lines.Child(std::move(name)));
    Caption(row, std::move(caption), CAPTION_WIDTH);
    return row;
}

void BuildVersioning(Builder row)
{
    const auto tester = row.Add<TestingContentVersioning>();
    tester->Server = row.Add<ContentVersioningSystem>();
    const auto environment = Choice(row, "Environment", {"PROD", "QA", "DEV"}, 460);
    Action(row, "BtnSend", "List", ACTION_WIDTH).Button->Clicked.Add(tester, [=] {
        // The texts of the options double as the names of EnvType, so an option added above has to
        // be one of its names.
        tester->_envType = *EnumFromName<EnvType>(environment->ChosenOption());
        tester->_send = true;
    });
}

void BuildStickers(Builder row)
{
    const auto tester = row.Add<TestOpenStickersForCollections>();
    const auto collection = Field(row, "Collection", "0", 460);
    collection->SetType(ContentType::Integer);
    Action(row, "BtnSend", "Open all", ACTION_WIDTH).Button->Clicked.Add(tester, [=] {
        // Text that does not read as a number becomes -1.
        tester->collection = Strings::ToInt(collection->Value()).value_or(-1);
        tester->_openCollection = true;
    });
}

void BuildPageProgress(Builder row, Builder recordRow)
{
    const auto tester = row.Add<TestingPageProgressController>();
    tester->_server = row.Add<ServerPageProgressSystem>();
    // The samples are set before the Json field is made, because its first text is the tester's
    // record.
    tester->_gamePageData = {{{"step1", "Success"}}};
    tester->_videoPageData = {.movieProgress = 70, .movieStarCount = 2};
    tester->_collectionData = {{{"sticker1", 1}}};

    const auto kind = Choice(row, "Kind", {"Game", "Video", "Collection"}, 460);
    const auto id = Field(row, "PageId", "page1", 496);
    const auto record = Field(recordRow, "Json", tester->RecordAsJson(), 1744);
    const auto showRecord = [=] { record->SetValue(tester->RecordAsJson()); };
    // A reply overwrites what stands in the Json field, edits included.
    tester->RecordArrived.Add(tester, showRecord);
    kind->ValueChanged.Add(tester, [=](int index) {
        // The index is cast as it is, so the options of Kind must stay in the order of
        // TestDataType.
        tester->_dataType = static_cast<TestingPageProgressController::TestDataType>(index);
        showRecord();
    });
    Action(row, "BtnGet", "Get", ACTION_WIDTH).Button->Clicked.Add(tester, [=] {
        tester->_id = id->Value();
        tester->_needGet = true;
    });
    Action(row, "BtnPost", "Post", ACTION_WIDTH, Palette::ORANGE).Button->Clicked.Add(tester, [=] {
        // The text may have been edited by hand. When it cannot be read, the error is logged and
        // no post is asked for.
        if (const Result<> read = tester->SetRecordFromJson(record->Value()); !read)
            return Log::Error("The record is not posted: " + read.Error());
        tester->_id = id->Value();
        tester->_needPost = true;
    });
}

void BuildSimpleGet(Builder row)
{
    const auto tester = row.Add<TestingSimpleGetRequest>();
    const auto url = Field(row, "Url", Service<Deployment>().CmsProdRoot + "/sticker-book?language=UNKNOWN", 1368);
    Action(row, "BtnSend", "Get", ACTION_WIDTH).Button->Clicked.Add(tester, [=] {
        tester->_url = url->Value();
        tester->_isNeedSend = true;
    });
}

void BuildServerTests(Builder root)
{
    root.Named("ServerTests").Add<Canvas>()->SortingOrder = OVER_THE_APP;
    const auto open = PillButton(root.Child("BtnTests").At(Top, {0, 16}).Size(320, 100), Palette::PURPLE, "Tests");
    const Ref<SceneObject> drawer = root.Child("Drawer").With<ContainerForCustomTest>();
    open.Button->Clicked.Add(drawer, [=] { drawer->SetActive(true); });

    const Builder body = Board(root.On(drawer), "Server tests", {2200, 900});
    const Builder lines = body.Child("Lines").Stretch().With<LineLayout>(
        LineStyle{.Direction = Axis::Vertical, .Spacing = 44, .Alignment = TopLeft});
    BuildVersioning(Line(lines, "Versions", "Content versions"));
    BuildStickers(Line(lines, "Stickers", "Sticker collection"));
    // Made in a statement of its own: the order in which a call's arguments are evaluated is not
    // fixed, and this row has to stand above Record.
    const Builder progress = Line(lines, "Progress", "Page progress");
    BuildPageProgress(progress, Line(lines, "Record", "Its record"));
    BuildSimpleGet(Line(lines, "SimpleGet", "Any address"));
    body.Child("Hint").Edge(Bottom, 70).Label("The replies are in the debug console: F12.", BODY_TEXT.Sized(44));
    // Closing only deactivates the drawer, so its testers and typed values are still there when it
    // opens again.
    CloseButton(body)->Clicked.Add(drawer, [=] { drawer->SetActive(false); });
}

}

void BuildDeveloperAppScene()
{
    // Set before the scene is built, so that whatever reads the flavor during the building finds
    // it already changed.
    Service<BuildFlavor>().IsProdBuild = false;
    BuildAppScene();
}

void BuildServerTestsScene()
{
    // The app is built first and the tests are a separate tree, so the app's own building code
    // knows nothing of them.
    BuildAppScene();
    Instantiate(BuildServerTests);
}

}
