/*
 * Resizes a simulated screen and checks what follows from its shape: the canvas's reference
 * resolution, the device type, and which of a mobile and a tablet element, button or picture is
 * shown. The fixture builds the main canvas once for each test, and the tests go through several
 * sizes on it, so what one size leaves behind is the starting point of the next.
 */
#include "app/canvas/canvas_controller.h"
#include "app/canvas/resolution_containers.h"
#include "app/canvas/ui_switcher_depend_on_resolution_view.h"
#include "app/ioc_container.h"
#include "host/scene/screen.h"
#include "host/ui/button.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using enum DeviceResolutionType;

class MainCanvas : public HostTest
{
protected:
    Ref<CanvasController> Controller = Instantiate([](Builder root) {
        const auto controller = root.Add<IocContainer>()->MainCanvas = root.Add<CanvasController>();
        controller->_rootCanvas = root.Add<Canvas>();
        return controller;
    });

    template <class Kind, class Element>
    Ref<Kind> Container(const Ref<Element>& mobile, const Ref<Element>& tablet)
    {
        const auto container = Spawn<Kind>();
        // The kinds of container name their fields differently; the branch not taken is never
        // instantiated, so it may name fields that Kind lacks.
        if constexpr (std::is_same_v<Kind, ButtonUIContainer>)
            std::tie(container->_btnMobileElement, container->_btnTabletElement) = std::tie(mobile, tablet);
        else
            std::tie(container->_mobileElement, container->_tabletElementElement) = std::tie(mobile, tablet);
        return container;
    }

    void Resize(Vec2 size)
    {
        Screen::Resize(size);
        // Frames have to pass between the new size and the checks, so that the scene can respond
        // to it.
        RunFrames();
    }
};

TEST_F(MainCanvas, TheShapeOfTheScreenChoosesTheWidthAndTheDevice)
{
    // The ratio of width to height decides, not the size: 1599 by 1000 is 1.599 and still a
    // tablet, 1280 by 800 is exactly 1.6 and a mobile. The reference width then grows in steps,
    // from 2560 at 1.78 to 2880 at 2.0 and 3120 at 2.22.
    for (const auto& [size, width, device] : {std::tuple{Vec2(2048, 1536), 2200, Tablet},
                                              {{1599, 1000}, 2200, Tablet},
                                              {{1280, 800}, 2560, Mobile},
                                              {{1920, 1080}, 2560, Mobile},
                                              {{2160, 1080}, 2880, Mobile},
                                              {{2960, 1440}, 2960, Mobile},
                                              {{2400, 1080}, 3120, Mobile}})
    {
        Resize(size);
        EXPECT_EQ(Controller->_rootCanvas->ReferenceResolution(), Vec2(width, 1440)) << size.x;
        EXPECT_EQ(Controller->DeviceType(), device) << size.x;
    }

    Controller->SetSettings(CanvasSettingsType::MatchToHeight);
    // The loop's last size, 2400 by 1080, is still in force: matched to height, the scale is the
    // screen's 1080 over a reference height of 1668, about 0.647.
    EXPECT_FLOAT_EQ(Controller->_rootCanvas->ScaleFactor(), 1080 / 1668.0f);
    Controller->SetSettings(CanvasSettingsType::CMSPages);
    EXPECT_EQ(Controller->_rootCanvas->ReferenceResolution(), Vec2(3120, 1440)) << "the pages keep their own height";
    EXPECT_EQ(Controller->_rootCanvas->MatchWidthOrHeight(), 0.5f);
}

TEST_F(MainCanvas, AContainerShowsTheElementOfTheDevice)
{
    const auto phone = SceneObject::Create("Phone"), tablet = SceneObject::Create("Tablet");
    const auto both = SceneObject::Create("Both");
    for (const auto& [size, isPhone] : {std::pair{Vec2(1280, 720), true}, {{1024, 768}, false}})
    {
        Resize(size);
        Spawn<ProvidedElementWithResolution>(Container<TransformUIContainer>(phone, tablet));
        // One object stands in both places, so hiding the other device's element must not hide the
        // one just shown.
        Spawn<ProvidedElementWithResolution>(Container<TransformUIContainer>(both, both));
        EXPECT_EQ(phone->IsActiveSelf(), isPhone);
        EXPECT_EQ(tablet->IsActiveSelf(), !isPhone);
        EXPECT_TRUE(both->IsActiveSelf());
    }
}

TEST_F(MainCanvas, AContainerOfButtonsHandsOutTheButtonOfTheDevice)
{
    const auto phone = SceneObject::Create("Phone")->AddComponent<Button>();
    const auto tablet = SceneObject::Create("Tablet")->AddComponent<Button>();
    for (const auto& [size, expected] : {std::pair{Vec2(2400, 1080), phone}, {{2048, 1536}, tablet}})
    {
        Resize(size);
        // The second pass starts with the tablet's button hidden by the first, so the provider has
        // to show the chosen button as well as hide the other.
        const auto provider = Spawn<ProvidedElementWithResolution>(Container<ButtonUIContainer>(phone, tablet));
        EXPECT_EQ(provider->GetTemplate<Button>(), expected) << size.x;
        EXPECT_TRUE(expected->Object()->IsActiveSelf()) << size.x;
        EXPECT_NE(phone->Object()->IsActiveSelf(), tablet->Object()->IsActiveSelf()) << size.x;
    }
}

TEST_F(MainCanvas, ASwitcherShowsThePictureOfTheDeviceEachTimeItIsShown)
{
    const auto phone = std::make_shared<Sprite>(Sprite{.Name = "phone"});
    const auto tablet = std::make_shared<Sprite>(Sprite{.Name = "tablet"});
    const auto view = Instantiate([&](Builder root) {
        const auto switcher = root.Add<UISwitcherDependOnResolutionView>();
        switcher->_imgView = root.Add<Image>();
        switcher->_sprtForMobile = phone;
        switcher->_typeImgForMobile = ImageType::Sliced;
        switcher->_sprtForTablet = tablet;
        switcher->_typeImgForTablet = ImageType::Filled;
        return switcher;
    });
    // Starting hidden makes the first showing in the loop a real change of state, like the later
    // ones.
    view->SetObjectActive(false);
    // The tablet's shape returns after the phone's, so a choice made once and kept would fail.
    for (const auto& [size, sprite, type] : {std::tuple{Vec2(2048, 1536), tablet, ImageType::Filled},
                                             {Vec2(2400, 1080), phone, ImageType::Sliced},
                                             {Vec2(1024, 768), tablet, ImageType::Filled}})
    {
        Resize(size);
        // Both values are wiped while the view is hidden, to something no row expects, so that
        // only the showing that follows can put the right picture and type there.
        view->_imgView->Sprite = nullptr;
        view->_imgView->Type = ImageType::Simple;
        view->SetObjectActive(true);
        EXPECT_EQ(view->_imgView->Sprite, sprite) << size.x;
        EXPECT_EQ(view->_imgView->Type, type) << size.x;
        view->SetObjectActive(false);
    }
}

}
}
