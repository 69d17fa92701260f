/*
 * Drives the analytics, attribution and social SDKs against a recorded network and compares the
 * requests they send with the exact text expected. Replies for the social log-in are queued before
 * it starts, and frames are then run so that the callbacks arrive. The analytics and attribution
 * requests are read back straight after the call, with no frames in between.
 */
#include "host/config/deployment.h"
#include "host/sdk/analytics_sdk.h"
#include "host/sdk/attribution_sdk.h"
#include "host/sdk/social_sdk.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

namespace
{

using testing::ElementsAre;
using SdkTest = HostTest;

TEST_F(SdkTest, EventsReachTheirCollectors)
{
    AnalyticsSdk analytics;
    analytics.Start({"123", "https://analytics.test/collect/api"}, "u7");
    // "none" holds no value and is left out of the JSON; the other three parameters keep their
    // order.
    analytics.RecordEvent("missionStarted",
                          {{"userScore", 3}, {"none", {}}, {"first", true}, {"name", std::string("a")}});
    // The session ID is left open: the prefix ends at its opening quote and the suffix begins at
    // its closing one.
    EXPECT_THAT(
        Network.TakeLines(),
        ElementsAre(testing::AllOf(
            testing::StartsWith(
                R"(POST https://analytics.test/collect/api/123 {"eventName":"missionStarted","userID":"u7","sessionID":")"),
            testing::EndsWith(R"(","eventParams":{"userScore":3,"first":true,"name":"a"}})"))));

    AttributionSdk attribution;
    attribution.Init({"key", "u7", "app"});
    attribution.TrackEvent("media_play", {{"af_success", "True"}});
    // Index 0 is the attribution request because TakeLines() above has already taken the analytics
    // one away.
    EXPECT_EQ(Network.Requests.at(0).Headers.Find("X-Dev-Key"), "key");
    EXPECT_THAT(
        Network.TakeLines(),
        ElementsAre(R"(POST https://attribution.test/events {"appId":"app","attributionId":")" +
                    AttributionSdk::AttributionId() +
                    R"(","customerUserId":"u7","eventName":"media_play","eventValues":{"af_success":"True"}})"));
}

TEST_F(SdkTest, TheSocialLogInGivesAccessToTheProfile)
{
    Network.Reply("/social/login", R"({"accessToken":"t1"})");
    Network.Reply("/social/me?fields=first_name,email", R"({"id":"9","email":"a@b.test"})");
    SocialSdk social;
    SocialGraphResult profile;
    // Called from the log-in's callback, since the profile request has to carry the token which
    // that reply brings.
    const auto ask = [&] {
        social.RequestProfile({"first_name", "email"}, {this, [&](const auto& result) { profile = result; }});
    };
    social.LogInWithReadPermissions({"email"}, {this, ask});
    RunFrames(2);

    EXPECT_EQ(Network.Requests.at(1).Headers.Find("Authorization"), "Bearer t1");
    EXPECT_EQ(profile.ResultDictionary.value().at("email"), "a@b.test");
}

TEST_F(SdkTest, WithoutAProviderALogInSaysSo)
{
    Service<Deployment>().SignInUrl.clear();
    std::string error;
    Service<SocialSdk>().LogInWithReadPermissions({}, {this, [&](const auto& result) { error = result.Error; }});
    RunFrames(2);
    EXPECT_THAT(error, testing::HasSubstr("not available"));
}

}

}
