/*
 * Covers the device's identity and links, the deployment file and the console commands. Some tests
 * use the services of the running host, others build a Device from options with a given platform
 * or link opener, so nothing real is opened.
 */
#include "host/config/deployment.h"
#include "host/console/console_commands.h"
#include "host/device/device.h"
#include "host/files/files.h"
#include "host/files/folders.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

namespace
{

using DeviceTest = HostTest;

TEST_F(DeviceTest, TheIdOutlivesTheRunAndTheDataFolder)
{
    const std::string id = Service<Device>().UniqueId();
    // With the data folder gone, the id can survive the restart only if it is stored elsewhere.
    ASSERT_TRUE(Files::Delete(Service<Folders>().Data()));
    RestartHost();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Service<Device>().UniqueId(), id);
}

TEST_F(DeviceTest, OnlyIosHasASettingsPageForTheApp)
{
    EXPECT_TRUE(Device({.Facts{.Platform = Platform::iOS}}).OpenAppSettings());
    EXPECT_FALSE(Device({.Facts{.Platform = Platform::Android}}).OpenAppSettings());
}

TEST_F(DeviceTest, OpensOnlyWebAndStoreLinks)
{
    std::vector<std::string> opened;
    const Device device({.OpenUrl = [&](const std::string& url) {
        opened.push_back(url);
        return Result<>();
    }});
    // Only the https and market links may reach the opener; a local file, something shaped like an
    // option, a line break inside a link and an empty link are dropped.
    for (const char* url :
         {"https://a.test/", "file:///etc/passwd", "--help", "market://details?id=a", "https://a\nb", ""})
        device.OpenUrl(url);
    EXPECT_THAT(opened, testing::ElementsAre("https://a.test/", "market://details?id=a"));
}

TEST_F(DeviceTest, ADeploymentFileMustNameItsServers)
{
    const auto file = Home.Path() / "deployment.json";
    EXPECT_FALSE(Deployment::Load(file));
    ASSERT_TRUE(Files::WriteText(file, R"({"apiDomain":"api.test"})"));
    EXPECT_THAT(Deployment::Load(file).Error(), testing::HasSubstr("contentDomain"));

    ASSERT_TRUE(Files::WriteText(file, R"({"apiDomain":"api.localhost:8443","contentDomain":"c","caFile":"ca.pem"})"));
    const Deployment deployment = *Deployment::Load(file);
    // A relative path is taken from the folder of the deployment file.
    EXPECT_EQ(deployment.CaFile, Home.Path() / "ca.pem");
    EXPECT_TRUE(deployment.IsLocal());
    // Ending in the same letters is not enough: "api.localhost:8443" is local whatever its port,
    // "notlocalhost:443" is not.
    EXPECT_FALSE(Deployment{.ApiDomain = "notlocalhost:443"}.IsLocal());
}

TEST_F(DeviceTest, AConsoleCommandEndsWithItsOwner)
{
    ConsoleCommands console;
    int runs = 0;
    {
        const Tracked panel;
        console.Register("user", "Prints the user", {Owner(&panel), [&] { ++runs; }});
        // Blanks around the name and its case are ignored, so this is the one run counted below;
        // after the scope the panel is gone and the name unknown.
        console.Execute(" User ");
        console.Execute("help");
    }
    console.Execute("user");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Logged.Contains("user - Prints the user"));
    EXPECT_TRUE(Logged.Contains("Unknown command \"user\""));
}

}

}
