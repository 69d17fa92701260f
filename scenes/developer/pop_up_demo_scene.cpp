/*
 * Builds the pop-up demo: a stage for open pop-ups above a row of controls. BuildDemo wires the
 * controller, factory and pop-up system together and registers BuildPopUp in the catalog under the
 * type that the demo's model reports. BuildPopUp in turn builds one view with all the parts its
 * animations use.
 */
#include "app/developer/developer_look.h"
#include "framework/views/particle_players.h"
#include "host/ui/canvas.h"
#include "scenes/developer/developer_scenes.h"
#include "scenes/developer/pop_up_demo.h"

namespace Moonpebble
{
namespace
{

using namespace DeveloperLook;

// Three pop-ups across need 3 * 640 + 2 * 50 + 2 * 35 = 2090 of the stage's 2200, and two rows
// need 2 * 440 + 50 + 2 * 35 = 1000, its full height. Change these sizes together with the grid's
// spacing and padding below.
constexpr Vec2 POP_UP{640, 440}, STAGE{2200, 1000};

void BuildPopUp(Builder root)
{
    const auto view = root.Named("DemoPopUp").Add<DemoSceneGenericOneButtonPopUpView>();
    // On the root, so that the fade covers everything in the pop-up, while scaling and sliding act
    // on the background alone.
    view->_canvasGroup = root.Add<CanvasGroup>();
    const Builder background = root.Child("Background").Size(POP_UP).Blocker();
    view->_background = background.Add<Panel>(PanelStyle{.Radius = 64, .Shadow{Palette::SHADOW}});

    const Builder sheet = background.Child("Sheet").Stretch(18).Fill(Palette::CREAM, 48);
    view->_txtTitle = sheet.Child("Title").Edge(Top, 100, {70, 24}).Label({}, HEADING_TEXT.Sized(84));
    // The insets keep the text clear of its neighbours: the title ends at 24 + 100 = 124, and the
    // OK button reaches up to 30 + 96 = 126, below the 140 left free.
    view->_txtDescription = sheet.Child("Description").Stretch({30, 124, 30, 140}).Label({}, BODY_TEXT.Sized(44));
    view->CloseButtons = {
        PillButton(sheet.Child("BtnOk").At(Bottom, {0, 30}).Size(260, 96), Palette::GREEN, "OK").Button,
        background.Child("BtnClose").At(TopRight, -24).Size(110).Art("buttons/close").Button()};

    // A burst at every entrance.
    background.Child("Sparkles").Size(200).Add<ParticleSystem>(Sparkles(16));
    root.Add<ParticlesPlayerOnEnable>();
}

void BuildDemo(Builder root)
{
    const Builder body =
        Board(root.Named("PopUpDemo").With<Canvas>().Child("Board"), "Pop-up stack", STAGE + Vec2(0, 170));
    const auto controller = root.Add<PopUpManagerDemoSceneController>();
    controller->_factory = root.Add<SimplePopUpFactory>();
    controller->_factory->Catalog = std::vector<CatalogInfo>{{PopUpType::OneButtonGeneric, BuildPopUp}};

    // Side by side, so that they can be closed in any order.
    const Builder stage = Well(body.Child("Stage").Edge(Top, STAGE.y));
    controller->_popUpSystem = stage.Add<PopUpSystem>();
    controller->_popUpSystem->DimBackground =
        stage.Child("Dim").Stretch().Add<Panel>(PanelStyle{.Fill = Palette::DIM, .Radius = 36});
    controller->_popUpSystem->PopUpParent =
        stage.Child("PopUps")
            .Size(STAGE)
            .With<GridLayout>(GridStyle{.CellSize = POP_UP, .Spacing = Vec2(50), .Columns = 3, .Padding = 35})
            .With<SizeFitter>(Axis::Vertical)
            .With<ScaleToFit>();

    const Builder controls = Row(body.Child("Controls").Edge(Bottom, CONTROL_HEIGHT));
    Caption(controls, "Description", 300);
    // Caption, field and button take 300 + 1308 + 520 = 2128, which leaves 72 of the stage's width
    // for the gaps.
    controller->_txtDescriptionForNextPopUp = Field(controls, "NextDescription", "Close me in any order.", 1308);
    const LabelledButton create = Action(controls, "BtnNewPopUp", "New pop-up", 520);
    controller->_btnCreateNewPopUp = create.Button;
    const Builder button = controls.On(create.Button->Object());
    const auto puff = button.Add<ParticlePlay>(button.Child("Puff").Add<ParticleSystem>(Sparkles(10)));
    // A handler of its own, apart from the one the controller adds when it is activated.
    create.Button->Clicked.Add(puff, [puff] { puff->PlayParticle(); });
}

}

void BuildPopUpDemoScene()
{
    Instantiate(BuildDemo);
}

}
