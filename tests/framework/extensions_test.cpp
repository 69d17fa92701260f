/*
 * Checks the framework's helpers for conversion, error text, addresses, random choice, angles,
 * sizes and instantiation, and then the developer log. Both fixture names stand for HostTest,
 * whose Logged gives back the lines written during a test. Several tests fix what happens on
 * empty, zero or unusable input, which callers may build on.
 */
#include "framework/extensions/common_extensions.h"
#include "framework/extensions/enum_extensions.h"
#include "framework/extensions/math_helper.h"
#include "framework/logging/dev_logger.h"
#include "framework/popups/pop_up_model_base.h"
#include "framework/views/view_base.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using namespace EnumExtensions;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;
using Extensions = HostTest;

TEST_F(Extensions, ConversionFallsBackToTheDefault)
{
    EXPECT_EQ(To<int>("12"), 12);
    EXPECT_EQ(To<int>("x", 5), 5);
    // Too large for an int, so the default is given. The 2.5 below does fit and loses its
    // fraction.
    EXPECT_EQ(To<int>(1e12, 5), 5);
    EXPECT_EQ(To<int>(2.5), 2);
    EXPECT_EQ(To<std::string>(12), "12");
    EXPECT_EQ(To<bool>(" TRUE "), true);
    EXPECT_EQ(To<std::optional<int>>(std::nullopt, 3), 3);
    EXPECT_EQ(To<std::optional<float>>(std::optional("1.5")), 1.5f);
    // Text that holds a number gives the enum value of that number; a word throws.
    EXPECT_EQ(To<PopUpType>("7"), PopUpType::GDPRPopUp);
    EXPECT_THROW(To<PopUpType>("seven"), std::invalid_argument);

    PopUpType parsed;
    EXPECT_TRUE(TryParseToEnum(42, parsed));
    EXPECT_EQ(static_cast<int>(parsed), 42);
    // A number too large is refused, and the failed call sets the result to 0 where 42 stood
    // before.
    EXPECT_FALSE(TryParseToEnum(std::int64_t{1} << 40, parsed));
    EXPECT_EQ(static_cast<int>(parsed), 0);
}

TEST_F(Extensions, AnErrorIsWrittenWithWhatCausedIt)
{
    try
    {
        try
        {
            throw std::out_of_range("inner");
        }
        catch (...)
        {
            // Has to be thrown inside the handler, where the inner error is still current and can
            // be attached to the outer one.
            std::throw_with_nested(std::runtime_error("outer"));
        }
    }
    catch (...)
    {
        // Messages run from the outermost error to the innermost, and the innermost is repeated
        // with its type as the base.
        EXPECT_EQ(ToLogString(std::current_exception(), "Note"),
                  "Note\nException:\nouter\ninner\nBaseException:\nout_of_range: inner");
    }
}

TEST_F(Extensions, EmailAddressesAreChecked)
{
    // Tags after a plus, letters beyond ASCII in the domain, an address in brackets and a quoted
    // name with a blank are all accepted.
    for (const char* valid : {"mia@example.com", "Mia.Rosa+app@Mail.Example.ORG", "mia@bücher.de", "mia@[127.0.0.1]",
                              "\"mia rosa\"@example.com"})
        EXPECT_TRUE(IsValidEmail(valid)) << valid;
    // Refused are, among others, a dot doubled or right before the @, a domain without a dot, and
    // a last label of 25 letters.
    for (const char* invalid :
         {"", "  ", "mia", "mia@", "@example.com", "mia..rosa@example.com", "mia.@example.com", "mia@example",
          "mia@example..com", "mia rosa@example.com", "mia@example.abcdefghijklmnopqrstuvwxy"})
        EXPECT_FALSE(IsValidEmail(invalid)) << invalid;
    // Very long input has to end in a plain false, without a throw or a crash.
    EXPECT_FALSE(IsValidEmail("a@" + std::string(5000, 'a') + '!'));
}

TEST_F(Extensions, AWeightedChoiceFollowsItsWeights)
{
    using Weights = std::vector<float>;
    // When all weights are zero the last index is given, here 2; an empty list gives -1.
    EXPECT_EQ(MathHelper::GetRandomItem(Weights{0, 0, 0}), 2);
    EXPECT_EQ(MathHelper::GetRandomItem(Weights{}), -1);
    std::array<int, 3> hits{};
    // Weight 1 of a total of 4 should come up in a quarter of 4000 draws, about 1000. The margin
    // of 100 is more than three standard deviations, which are about 27 each. An index of -1 would
    // throw in at().
    for (int i = 0; i < 4000; ++i)
        ++hits.at(MathHelper::GetRandomItem(Weights{1, 0, 3}));
    EXPECT_NEAR(hits[0], 1000, 100);
    EXPECT_EQ(hits[1], 0);
}

TEST_F(Extensions, MixingKeepsEveryElement)
{
    const std::vector<int> ordered{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> mixed = ordered, none;
    RandomMix(mixed);
    RandomMix(none);
    // A fair shuffle of eight elements gives back the old order once in 40,320 times, so this
    // holds for nearly every random sequence but not by rule.
    EXPECT_NE(mixed, ordered);
    EXPECT_THAT(mixed, testing::UnorderedElementsAreArray(ordered));
}

TEST_F(Extensions, AnglesAreClockwiseAndTakeTheShortWay)
{
    using namespace MathHelper;
    // Yaw gives radians, while FromYaw and CalcSignAngle work in degrees.
    EXPECT_NEAR(Yaw(FromYaw(90)), 1.5708, 1e-3);
    EXPECT_NEAR(CalcSignAngle(FromYaw(0), FromYaw(30)), -30, 1e-3);
    // Going from -170 to 170 is 340 degrees one way and 20 the other; the short way is taken, and
    // its sign is opposite to that of the turn from 0 to 30.
    EXPECT_NEAR(CalcSignAngle(FromYaw(-170), FromYaw(170)), 20, 1e-3);
    EXPECT_NEAR(Yaw(IdentityLerp(FromYaw(90), 0.5f)), 0.7854, 1e-3);
    // The second and third parts change places on the way to floats, and ToVector3 changes them
    // back.
    EXPECT_THAT(ToFloats(Vec3(1, 2, 3)), ElementsAre(1, 3, 2));
    EXPECT_EQ(ToVector3(ToFloats(Vec3(1, 2, 3))), Vec3(1, 2, 3));
}

TEST_F(Extensions, ARectangleIsFittedIntoItsBorder)
{
    Placement& place = SceneObject::Create("Picture")->Place();
    ChangeSizeToBorderLimit(place, 100, 100);
    // A size of zero has no proportions to scale by and stays as it is.
    EXPECT_EQ(place.Size(), Vec2(0));
    place.SetSize({40, 20});
    ChangeSizeToBorderLimit(place, 100, 100);
    // The smaller of the two factors wins: 100 / 40 is 2.5 and 100 / 20 is 5, so 40 by 20 grows to
    // 100 by 50.
    EXPECT_EQ(place.Size(), Vec2(100, 50));
}

TEST_F(Extensions, AMissingComponentIsAddedAndAMissingTemplateReported)
{
    // This builder adds nothing, so the ViewBase that comes back was added by the helper. The
    // empty builder below gives no object at all.
    const auto view = InstantiateAndGetSafeComponent<ViewBase>([](Builder) {}, {30, 40});
    EXPECT_EQ(view->Place().Position(), Vec2(30, 40));
    EXPECT_FALSE(InstantiateAndGetSafeComponent<ViewBase>({}));
    // Fixes both number and order: three errors over the two calls.
    EXPECT_THAT(Logged.Lines(Log::Level::Error),
                ElementsAre(testing::StartsWith("Expected to find component of type ViewBase but not found"),
                            EndsWith("Instantiated object with component ViewBase is null"),
                            EndsWith("Couldn't instantiate object")));
}

using DeveloperLog = HostTest;

TEST_F(DeveloperLog, FiltersColoursAndHeadsItsLines)
{
    struct Style : ILogFilter, ILogColorSetter
    {
        bool IsNeedShow(std::string_view channel, LogType) override { return channel != LogChannel::Core; }
        // Red lies above the range on purpose of the check: it is held at FF, while 0.5 becomes
        // 127, or 7F.
        Color GetColor(std::string_view) override { return {2, 0.5f, 0, 1}; }
    };
    auto& log = Service<DevLogger>();
    int raised = 0;
    log.Logged.Add(this, [&] { ++raised; });
    log.AddFilter(std::make_shared<Style>());
    log.ApplyLogColorSetter(std::make_shared<Style>());
    log.Header = "App";

    log.Warning("hello", LogChannel::Common);
    log.Warning("filtered", LogChannel::Core);
    log.Error(std::exception_ptr(), LogChannel::Common);
    log.IsEnable = false;
    log.Warning("off", LogChannel::Common);

    // One of the four calls gets through. The second is filtered by its channel, the third has no
    // exception to write, and the last comes after the log was turned off.
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(
        Logged.Lines(Log::Level::Warning),
        ElementsAre(MatchesRegex(
            R"(<color="#FF7F00">App:   <b>\[Common\]\[[0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3}\]</b> hello</color>)")));
}

}
}
