/*
 * Plays one stretch of the app without faults, notes the requests it makes, then plays it again
 * for each chosen pair of a request and a fault. A trial is only a string, the request's name
 * followed by the fault's, and Try works out from it what to break. Each trial prepares its own
 * user and server records, so none depends on the one before. After the fault the app must find
 * its way home, and the records saved earlier must still be on the server.
 */
#include <set>

#include "host/text/strings.h"
#include "server/user/user_data_manager.h"
#include "tests/journeys/faults/tour.h"

namespace Moonpebble
{
namespace
{

using Kind = StandIn::Fault::Kind;
using testing::HasSubstr;

// The least that the server may hold after a trial. Play may add to it, so 43 would pass and 39
// would not.
constexpr int EARLIER_STARS = 40;

using Leg = void (Tour::*)();

// The name ends a trial's string and is how Try finds the kind again, so no name may be the ending
// of another.
constexpr std::pair<const char*, Kind> FAULTS[]{
    {"500", Kind::Status}, {"no answer", Kind::Hang}, {"garbage", Kind::Garbage}};

/// A game's record as another device left it, with a mark that no play removes.
struct EarlierRecord
{
    // Mark has to occur in Fields, because it is looked for in the reply to LoadCall after Fields
    // were sent with SaveCall.
    const char *SaveCall, *LoadCall, *Fields, *Mark;
};

constexpr EarlierRecord EARLIER_RECORDS[]{
    {"vocabsuserdata", "getvocabsuserdata", R"("vocabsUserDataList":[{"ID":"earlier"}])", "earlier"},
    {"questionsuserdata", "getquestionsuserdata", R"("questionsUserDataList":[{"ID":4242,"correctAnswers":1}])",
     "4242"},
    {"videosuserdata", "getvideosuserdata",
     R"("franchiseUserDataList":[{"franchiseTemplateID":4242,"lastSeenVideoPageID":"earlier"}])", "earlier"},
    {"setuserdata", "getuserdata", R"("bestScore":4242)", "4242"}};

std::string NameOf(const StandIn::Request& request)
{
    return request.Method + ' ' + request.Url;
}

/// Every trial begins with an empty cache and the same seed, and so makes the requests that were recorded.
class RequestTrials
{
public:
    // The leg also decides the set-up: Register has no earlier user, VisitSettings keeps all that
    // the start asks for, and the others count only the start's ".api." calls.
    RequestTrials(Journey& child, Leg leg) : _child(child), _leg(leg) {}

    void Run()
    {
        // Most requests are for pictures and sounds, which would crowd the others out of a sample.
        std::vector<std::string> media, others;
        // JSON files from a ".cdn." address stay with the others.
        for (const std::string& trial : RecordTrials())
            (Strings::Contains(trial, ".cdn.") && !Strings::Contains(trial, ".json") ? media : others).push_back(trial);
        const auto run = std::bind_front(&RequestTrials::Try, this);
        _tour.RunTrials(Sample(others, 3), run);
        _tour.RunTrials(Sample(media, 1), run);
    }

private:
    bool IsFirstLaunch() const { return _leg == &Tour::Register; }

    /// Each of the leg's requests with each fault. What the start fetches from the content servers is left to the
    /// launches.
    std::vector<std::string> RecordTrials()
    {
        Prepare();
        Start();
        // A set, so a request made twice gives one name. Two names with three faults make six
        // trials.
        std::set<std::string> names;
        if (!IsFirstLaunch())
            _child.UntilPage(HOME_PAGE_ID);
        if (!IsFirstLaunch() && _leg != &Tour::VisitSettings)
        {
            for (const StandIn::Exchange& exchange : _child.Requests(".api."))
                names.insert(NameOf(exchange.Asked));
            _child.ForgetRequests();
        }
        (_tour.*_leg)();
        for (const StandIn::Exchange& exchange : _child.Requests())
            names.insert(NameOf(exchange.Asked));
        // Comes after the names are taken, so that the calls of this check cannot be among them.
        ExpectNothingLost();

        std::vector<std::string> trials;
        for (const std::string& name : names)
            for (const auto& fault : FAULTS)
                trials.push_back(fmt::format("{} with {}", name, fault.first));
        return trials;
    }

    void Try(const std::string& trial)
    {
        // Repeats the steps of RecordTrials, with the fault set before Start so that requests of
        // the launch can meet it too.
        Prepare();
        const auto& [faultName, kind] =
            *std::ranges::find_if(FAULTS, [&](const auto& each) { return trial.ends_with(each.first); });
        bool isMet = false;
        // The filter refuses nothing but this one request, and does so each time it is made. It
        // refers to isMet and trial, so the fault must be lifted before this call returns.
        _child.App().Servers().Inject({.Effect = kind, .Only = [&, faultName](const StandIn::Request& request) {
                                           const bool matches =
                                               fmt::format("{} with {}", NameOf(request), faultName) == trial;
                                           isMet |= matches;
                                           return matches;
                                       }});
        const auto play = [&] { (_tour.*_leg)(); };
        Start();
        const bool wasPlayed = _child.Attempt(play);
        if (!wasPlayed)
            _tour.UntilAnswered();
        _child.Recover();
        // Without this, a trial whose request never came would pass without having tested
        // anything.
        EXPECT_TRUE(isMet) << "The request was not made again";

        _tour.FindWayHome();
        // A leg that the fault cut short must succeed once the server answers again.
        if (!wasPlayed && !IsFirstLaunch())
            play();
        ExpectNothingLost();
    }

    /// Building ahead makes most of the requests, and is left to the later launch.
    void Start()
    {
        _child.Start();
        if (_leg != &Tour::VisitSettings)
            _child.App().LowMemory();
    }

    /// But for the first launch, the device knows a user who has played elsewhere.
    void Prepare()
    {
        _child.StartOver();
        if (IsFirstLaunch())
            return;
        _child.StartAsKnownUser();
        // The user's id is read only once the app has asked about consent.
        _child.Until([&] { return !_child.Requests("/consent").empty(); });
        _user = UserDataManager::Instance()->appUserID();
        _child.Quit();

        // Doubled braces come out single, so the body begins {"userProgress":40. The app has quit
        // by now, and the next start finds these records in place.
        _tour.AskServer(
            "/appuser/" + _user + "/stars",
            fmt::format(R"({{"userProgress":{},"pinkStars":0,"greenStars":0,"colorStars":0}})", EARLIER_STARS));
        for (const EarlierRecord& record : EARLIER_RECORDS)
            AskAbout(record, record.SaveCall);
        // Keeps the requests of the preparation out of those that RecordTrials reads.
        _child.ForgetRequests();
    }

    // Saving and loading send the same body, and differ only in the call. It needs the _user that
    // Prepare has set.
    std::string AskAbout(const EarlierRecord& record, const std::string& call)
    {
        return _tour.AskServer(
            "/appuser/" + call,
            fmt::format(
                R"({{"appUserID":"{}","productID":"tirvexmoonpebble-unknown","versionID":7,"franchiseID":1,{}}})",
                _user, record.Fields));
    }

    void ExpectNothingLost()
    {
        if (IsFirstLaunch())
            return;
        EXPECT_EQ(UserDataManager::Instance()->appUserID(), _user);
        EXPECT_GE(_tour.StarsOnServer(_user), EARLIER_STARS);
        for (const EarlierRecord& record : EARLIER_RECORDS)
            EXPECT_THAT(AskAbout(record, record.LoadCall), HasSubstr(record.Mark));
    }

    Journey& _child;
    Tour _tour{_child};
    Leg _leg;
    std::string _user;
};

TEST_F(Journey, EachRequestFailsAtFirstLaunch)
{
    RequestTrials(*this, &Tour::Register).Run();
}

TEST_F(Journey, EachRequestFailsForAConfigurationAndTheUserIsToldTheTrueReason)
{
    Tour tour(*this);
    Fail("/popups?", Kind::Garbage);
    Start();
    Until("NotLoadedPopUp");
    EXPECT_EQ(TextOf("NotLoadedPopUp/Card/Description"), "The stories could not be loaded.");
    EXPECT_EQ(TextOf("NotLoadedPopUp/Card/BtnOk"), "Try again");
    // Lifted before the button is tapped, so that the second try can load and the registration go
    // on.
    Recover();
    Wait(1);
    Tap("NotLoadedPopUp/Card/BtnOk");
    tour.Register();
}

TEST_F(Journey, EachRequestFailsAtALaterLaunch)
{
    RequestTrials(*this, &Tour::VisitSettings).Run();
}

TEST_F(Journey, EachRequestFailsInAVideo)
{
    RequestTrials(*this, &Tour::WatchVideo).Run();
}

TEST_F(Journey, EachRequestFailsInTheMemoryGame)
{
    RequestTrials(*this, &Tour::PlayMemory).Run();
}

TEST_F(Journey, EachRequestFailsInTheQuiz)
{
    RequestTrials(*this, &Tour::PlayQuiz).Run();
}

TEST_F(Journey, EachRequestFailsAtTheWheel)
{
    RequestTrials(*this, &Tour::PlayWheel).Run();
}

TEST_F(Journey, EachRequestFailsInTheStickerBook)
{
    RequestTrials(*this, &Tour::BrowseStickers).Run();
}

}
}
