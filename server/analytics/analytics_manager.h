/*
 * Defines the vocabulary of the logged analytics calls, namely channels, events, attributes and
 * metrics, and the component that takes them. A caller gets the shared component from `Instance`
 * and passes an event with lists of items; the implementation turns the enumerators into names for
 * the log. Each enum is followed by a Boost.Describe list that has to name the same enumerators.
 */
#pragma once

#include <boost/describe.hpp>

#include "host/scene/scene_object.h"

namespace Moonpebble::inline Backend
{

/// The older analytics call. It only writes to the log; real analytics follow the signals, in `AnalyticsSystem`.
class AnalyticsManager : public Component
{
public:
    // A channel given to `RecordAnalyticsEvent` selects no receiver; its name is merely written
    // into the log entry.
    enum class Channel
    {
        AppsFlyer,
        DeltaDNA,
        Firebase,
        Facebook,
        Kestova,
        // Being scoped, this enumerator has to be written `Channel::Log` and does not hide the
        // `Log` that the implementation writes with.
        Log,
    };
    // Boost.Describe sees just the enumerators repeated here, so a new channel has to be added in
    // both places.
    BOOST_DESCRIBE_NESTED_ENUM(Channel, AppsFlyer, DeltaDNA, Firebase, Facebook, Kestova, Log)

    enum class EventType
    {
        // The numbers are explicit and have gaps: 3 to 8, 34, 40 and 48 to 51 are not used. Give a
        // new event a number of its own, because two enumerators with the same number are the same
        // value and could not be told apart in the log.
        StayOnPage = 0,
        ItemTapped = 1,
        UserStatus = 2,
        Music = 9,
        PageViewed_ParentZone = 10,
        PageViewed_ComingSoon = 11,
        CarouselSwipe = 12,
        SDK_USER_ID = 13,
        PageViewed_Video = 14,
        VideoExited = 15,
        VideoPaused = 16,
        VideoResumedFromPause = 17,
        VideoBegun = 18,
        VideoEnded = 19,
        VideoInteractiveQuizPresented = 20,
        VideoInteractiveQuizCompleted = 21,
        PracticeStarted = 22,
        PracticeCompleted = 23,
        PracticeExited = 24,
        // Differs from `gameStarted`, number 46, by the case of one letter. They are separate
        // events, so take care which one a call names.
        GameStarted = 25,
        GameCompleted = 26,
        TirvexAgeOptInCompleted = 27,
        SignUpCompleted = 28,
        SignUpInvalidInput = 29,
        PushPrePermissionsViewed = 30,
        PageViewed_LogInAlternative = 31,
        LogInAlternativeFailed = 32,
        LogInAlternativeSucceeded = 33,
        LogInIAPInvalidInput = 35,
        LogInIAPFailed = 36,
        LogInIAPSucceeded = 37,
        ForgotPasswordInitiated = 38,
        LogOutInitiated = 39,
        PageLoaded = 41,
        VideoLoaded = 42,
        // From here on the names begin with a small letter. The log shows a name as it is spelled,
        // so changing the spelling changes the logged text.
        clientVersion = 43,
        newPlayer = 44,
        clientDevice = 45,
        gameStarted = 46,
        gameEnded = 47,
        // A mission's end has two events here, completed and failed; there is none for an
        // abandoned mission, unlike in `AnalyticEventType`.
        missionCompleted = 52,
        missionFailed = 53,
        missionStarted = 54,
        uiInteraction = 55,
        socialConnect = 56,
    };
    // Has to repeat each enumerator above. The numbers are not repeated, as Boost.Describe takes
    // them from the enum.
    BOOST_DESCRIBE_NESTED_ENUM(EventType, StayOnPage, ItemTapped, UserStatus, Music, PageViewed_ParentZone,
                               PageViewed_ComingSoon, CarouselSwipe, SDK_USER_ID, PageViewed_Video, VideoExited,
                               VideoPaused, VideoResumedFromPause, VideoBegun, VideoEnded,
                               VideoInteractiveQuizPresented, VideoInteractiveQuizCompleted, PracticeStarted,
                               PracticeCompleted, PracticeExited, GameStarted, GameCompleted, TirvexAgeOptInCompleted,
                               SignUpCompleted, SignUpInvalidInput, PushPrePermissionsViewed,
                               PageViewed_LogInAlternative, LogInAlternativeFailed, LogInAlternativeSucceeded,
                               LogInIAPInvalidInput, LogInIAPFailed, LogInIAPSucceeded, ForgotPasswordInitiated,
                               LogOutInitiated, PageLoaded, VideoLoaded, clientVersion, newPlayer, clientDevice,
                               gameStarted, gameEnded, missionCompleted, missionFailed, missionStarted, uiInteraction,
                               socialConnect)

    enum class AttributeType
    {
        // Explicit numbers with gaps again: 25 to 29, 32, 35, 42 to 44 and 53 to 56 are free.
        // `PageName` is 0 and therefore also what an `AttributeItem` holds when its type was not
        // set.
        PageName = 0,
        ButtonID = 1,
        FileURL = 2,
        Time = 3,
        CarouselName = 4,
        // Not the same as `timePassed`, number 52; only the first letter differs.
        TimePassed = 5,
        TimeLeft = 6,
        // `MetricType` has a `QuizNumber` too. As an attribute its value is text, as a metric it
        // is an integer.
        QuizNumber = 7,
        Correct = 8,
        Wrong = 9,
        NoInput = 10,
        Muted = 11,
        Unmuted = 12,
        Confirmed = 13,
        NotConfirmed = 14,
        UserType = 15,
        InvalidEmail = 16,
        InvalidPassword = 17,
        Above18 = 18,
        Below18 = 19,
        Email = 20,
        Facebook = 21,
        Google = 22,
        ProviderName = 23,
        FailureReason = 24,
        af_content_id = 30,
        af_content_type = 31,
        ContentID = 33,
        ContentType = 34,
        DELTA_DNA_ID = 36,
        FACEBOOK_ID = 37,
        ONE_SIGNAL_ID = 38,
        APPSFLYER_ID = 39,
        userLanguage = 40,
        action = 41,
        UIAction = 45,
        UILocation = 46,
        UIName = 47,
        socialAlias = 48,
        socialPlatform = 49,
        missionID = 50,
        missionName = 51,
        timePassed = 52,
        appUserID = 57,
        appSessionID = 58,
        timeStampCreated = 59,
        cached = 60,
    };
    // Extend this list together with the enum above; the compiler does not report an enumerator
    // that was forgotten here.
    BOOST_DESCRIBE_NESTED_ENUM(AttributeType, PageName, ButtonID, FileURL, Time, CarouselName, TimePassed, TimeLeft,
                               QuizNumber, Correct, Wrong, NoInput, Muted, Unmuted, Confirmed, NotConfirmed, UserType,
                               InvalidEmail, InvalidPassword, Above18, Below18, Email, Facebook, Google, ProviderName,
                               FailureReason, af_content_id, af_content_type, ContentID, ContentType, DELTA_DNA_ID,
                               FACEBOOK_ID, ONE_SIGNAL_ID, APPSFLYER_ID, userLanguage, action, UIAction, UILocation,
                               UIName, socialAlias, socialPlatform, missionID, missionName, timePassed, appUserID,
                               appSessionID, timeStampCreated, cached)

    enum class MetricType
    {
        // The value of a `MetricItem` whose type was not set. It is logged like the others, not
        // skipped. The numbers 7 and 8 are free.
        None = 0,
        TimeOnPage = 1,
        QuizNumber = 2,
        Score = 3,
        NumberOfCorrectAnswers = 4,
        NumberOfStars = 5,
        UserExitOnQuestion = 6,
        stepId = 9,
        userLevel = 10,
        userScore = 11,
        starsEarned = 12,
    };
    BOOST_DESCRIBE_NESTED_ENUM(MetricType, None, TimeOnPage, QuizNumber, Score, NumberOfCorrectAnswers, NumberOfStars,
                               UserExitOnQuestion, stepId, userLevel, userScore, starsEarned)

    struct AttributeItem
    {
        // The implementation unpacks an item into exactly two names, type and value, so another
        // field here would stop that loop from compiling. The empty braces give number 0,
        // `PageName`.
        AttributeType attributeType{};
        std::string attributeValue;
    };

    // Unpacked in the same way as `AttributeItem`, type first and then value.
    struct MetricItem
    {
        MetricType metricType{};
        // Starts at -1, so a value that was not filled in can be told from a real count of 0.
        int metricValue = -1;
    };

    /// The first one created.
    static Ref<AnalyticsManager> Instance();

    // Attributes and metrics may be left out, but the channels have to be given, even as an empty
    // list. The method is const and keeps nothing between calls.
    void RecordAnalyticsEvent(const std::vector<Channel>& channels, EventType eventType,
                              const std::vector<AttributeItem>& attributes = {},
                              const std::vector<MetricItem>& metrics = {}) const;
    // Takes no details: its log entry holds just the name of the method, not which control was
    // used.
    void RecordAnalyticsEventUIInteraction() const;

    // Claims the shared instance; until it has run on some component, `Instance` has none to give.
    void OnCreated() override;
};

}
