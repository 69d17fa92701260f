/*
 * Checks how addresses are put together from the settings and which part of the settings reaches
 * the file. The object given to Construct stays shared, so a change to it shows in the next
 * address without another Construct.
 */
#include "app/environments/multi_environments.h"
#include "host/files/files.h"
#include "server/user/product_id.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

namespace
{

using EnvironmentsTest = HostTest;

TEST_F(EnvironmentsTest, AddressesFollowTheChoiceAndTheContentVersion)
{
    const auto settings = AppSettingsData::Load();
    MultiEnvironments::Construct(settings);
    EXPECT_EQ(MultiEnvironments::GetApiUrl(), "https://qa.api.test/appuser/");
    EXPECT_EQ(MultiEnvironments::GetRootUrl(), "https://stage.cdn.test//");

    settings->ApiType = EnvType::DEV;
    settings->CdnType = EnvType::PROD;
    settings->ContentVersionFromServer = "12";
    EXPECT_EQ(MultiEnvironments::GetApiUrl(), "https://dev.api.test/appuser/");
    EXPECT_EQ(MultiEnvironments::GetCDNUrl(), "https://prod.cdn.test/12/tirvexmoonpebble-pt");

    // The panel's version wins: the server's 12 is still set, yet the path holds 13.
    settings->ContentVersionFromDevPanel = "13";
    ProductId::SetFull("tirvexmoonpebble-he");
    EXPECT_EQ(MultiEnvironments::GetCDNUrl(), "https://prod.cdn.test/13/tirvexmoonpebble-he");
    // A refused product ID falls back to the "-pt" one and does not leave the "-he" one in place.
    ProductId::SetFull("other-it");
    EXPECT_EQ(ProductId::Full(), "tirvexmoonpebble-pt");

    // A value outside the enum gives an empty address.
    settings->CdnType = EnvType{7};
    EXPECT_EQ(MultiEnvironments::GetCDNUrl(), "");
}

TEST_F(EnvironmentsTest, TheFileHoldsOnlyTheEnvironments)
{
    // The JSON is cut short, so its 2, which stands for PROD, is dropped and the default QA holds.
    ASSERT_TRUE(Files::WriteText(AppSettingsData::SettingPath(), "{\"ApiType\":2,"));
    const auto settings = AppSettingsData::Load();
    EXPECT_EQ(settings->ApiType, EnvType::QA);

    settings->ApiType = settings->CdnType = EnvType::PROD;
    settings->ContentVersionFromServer = "12";
    settings->Save();
    EXPECT_EQ(*Files::ReadText(Home.Path() / "moonpebble/url.json"), R"({"ApiType":2,"CdnType":2})");
    EXPECT_EQ(AppSettingsData::Load()->CdnType, EnvType::PROD);
}

}

}
