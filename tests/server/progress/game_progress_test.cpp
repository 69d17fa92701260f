/*
 * Drives the user data manager through whole load and save round trips against a scripted network,
 * comparing the exact request lines and the local file. Load() asks for a record and lets
 * simulated time pass. If that load was answered, SaveUserData() raises the record's version,
 * writes it to disk and posts it at once; after a failed load it first reads the server again and
 * posts only where the answer shows that no record is held there. Reading Traffic() empties its
 * log, so each check sees the requests made since the last one.
 */
#include "host/files/files.h"
#include "host/files/folders.h"
#include "server/progress/user_progression_manager.h"
#include "tests/server/account_server_test.h"

namespace Moonpebble
{

namespace
{

using namespace testing;

class GameProgressTest : public AccountServerTest
{
protected:
    template <class T>
    T Load(std::optional<int> franchiseId = std::nullopt)
    {
        std::vector<T> loaded;
        Manager->LoadUserData<T>({this, [&](T record) { loaded.push_back(std::move(record)); }}, franchiseId);
        EXPECT_THAT(loaded, IsEmpty());
        // The record comes through the callback on a later frame, hence the check above that
        // nothing has arrived yet. 15.1 seconds outlast the 15-second time-out, so a record is
        // delivered even when the server hangs.
        RunFor(15.1);
        EXPECT_THAT(loaded, SizeIs(1));
        return loaded.at(0);
    }

    static std::string LocalFile(const char* name)
    {
        // A file that cannot be read gives empty text, so a comparison fails instead of the
        // helper.
        return Files::ReadText(Service<Folders>().Data() / name).ValueOr("");
    }

    Ref<UserProgressionManager> Manager = UserProgressionManager::Instance();
};

TEST_F(GameProgressTest, TheWheelRecordIsReadUnderOlderNamesAndSavedWithTheNextVersion)
{
    UserDataManager::Instance()->SetToken("t1");
    Network.Reply(
        "getuserdata",
        R"({"franchiseID":3,"points":20,"round":2,"versionID":7,"CommonVocabs":{"keys":["cat"],"values":[4]}})");
    // The reply's "points" and "round" land in score and level, and fields it lacks, such as
    // bestScore, stay 0. Its version 7 becomes 8 in the save.
    auto record = Load<WheelGameUserData>(3);
    Manager->SaveUserData(record);

    const std::string saved =
        R"({"franchiseID":3,"score":20,"level":2,"bestScore":0,"bonusIndex":0,"offsetVocablary":0,)"
        R"("CommonVocabs":{"keys":["cat"],"values":[4]},"BonusVocabs":{"keys":[],"values":[]},)"
        R"("versionID":8,"appUserID":"u7","productID":"tirvexmoonpebble-pt"})";
    // Request 0 is the load and request 1 the save.
    EXPECT_EQ(Network.Requests.at(1).Headers.Find("Authorization"), "Bearer t1");
    EXPECT_THAT(Traffic(),
                ElementsAre(R"(POST getuserdata {"productID":"tirvexmoonpebble-pt","appUserID":"u7","franchiseID":3})",
                            "POST setuserdata " + saved));
    EXPECT_EQ(LocalFile("WheelGame_UserData.json"), saved);
    // Saving changes the caller's record in place: the first save left it at 8, so this one makes
    // it 9 without a new load.
    Manager->SaveUserData(record);
    EXPECT_EQ(record.versionID, 9);
}

TEST_F(GameProgressTest, TheOtherRecordsKeepTheirKeysInOrder)
{
    // No franchise is passed, so the request has no franchiseID key at all rather than a null one.
    auto quiz = Load<QuestionsUserData>();
    quiz.questionsUserDataList = {{4, 2}};
    auto videos = Load<VideosUserData>();
    videos.franchiseUserDataList = {{300, "v1"}};
    videos.videosProgress = {{"v1", 9}};
    auto words = Load<VocabsUserData>();
    words.lastPlayedLevel = {{0, "701_3", 2}};
    // Two of the five rates are given, expose 1 and knowledge 2; the others are still written, as
    // 0.
    words.vocabsUserDataList = {{"cat", {1, 2}}};
    EXPECT_THAT(Traffic(),
                ElementsAre(R"(POST getquestionsuserdata {"productID":"tirvexmoonpebble-pt","appUserID":"u7"})",
                            StartsWith("POST getvideosuserdata "), StartsWith("POST getvocabsuserdata ")));

    // These posts have no second read before them, so the loads counted as answered. The place of
    // versionID, appUserID and productID differs between the records, and the comparison is of
    // plain text.
    Manager->SaveUserData(quiz);
    Manager->SaveUserData(videos);
    Manager->SaveUserData(words);
    EXPECT_THAT(
        Traffic(),
        ElementsAre(
            R"(POST questionsuserdata {"versionID":1,"appUserID":"u7","productID":"tirvexmoonpebble-pt","questionsUserDataList":[{"ID":4,"correctAnswers":2}]})",
            R"(POST videosuserdata {"versionID":1,"appUserID":"u7","productID":"tirvexmoonpebble-pt","franchiseUserDataList":[{"franchiseTemplateID":300,"lastSeenVideoPageID":"v1"}],"videosProgress":[{"pageID":"v1","frames":9}]})",
            R"(POST vocabsuserdata {"versionID":1,"lastSeenCategory":0,"productID":"tirvexmoonpebble-pt","appUserID":"u7","lastPlayedLevel":[{"templateID":0,"gameID":"701_3","level":2}],)"
            R"("vocabsUserDataList":[{"ID":"cat","rates":{"expose":1,"knowledge":2,"failure":0,"voiceSuccess":0,"voiceFailure":0}}]})"));
}

TEST_F(GameProgressTest, TheRecordOfAFailedLoadIsPostedOnlyWhereTheServerHasNone)
{
    // What the save's own read is told: body, HTTP status, and whether a post may follow. A 404,
    // an empty 200 and version 0 mean that the server has nothing to overwrite. Version 7 means
    // that it has a record, and status 0, 500 or unreadable text leaves the matter open, which
    // also forbids the post.
    const std::tuple<const char*, int, bool> secondAnswers[] = {
        {R"({"versionID":7})", 200, false},
        {"", 0, false},
        {"{}", 500, false},
        {"<html>", 200, false},
        {"", 404, true},
        {"", 200, true},
        {R"({"versionID":0})", 200, true},
    };
    for (const auto& [body, status, isPosted] : secondAnswers)
    {
        SCOPED_TRACE(std::to_string(status) + body);
        // Status 200 with a body that is not JSON is a failed load, yet Load() still hands back a
        // record to play on with.
        Network.Reply("getuserdata", "<html>");
        auto record = Load<WheelGameUserData>(3);
        Traffic();

        Network.Reply("getuserdata", body, status);
        // The status doubles as the score, so in the 500 case the local file must hold "score":500
        // although nothing was posted.
        record.score = status;
        Manager->SaveUserData(record);
        const auto lines = Traffic();
        EXPECT_THAT(lines.at(0), EndsWith(R"("franchiseID":3})"));
        // One line is the read alone; two are the read and then the post.
        EXPECT_EQ(lines.size(), isPosted ? 2u : 1u);
        EXPECT_THAT(LocalFile("WheelGame_UserData.json"), HasSubstr("\"score\":" + std::to_string(status)));

        // What the server holds from now on is ours if, and only if, the first save was posted.
        Network.Reply("getuserdata", R"({"versionID":1})");
        // After a post this save goes straight out. Otherwise it reads again, finds version 1 and
        // stops there.
        Manager->SaveUserData(record);
        EXPECT_THAT(Traffic(), ElementsAre(StartsWith(isPosted ? "POST setuserdata" : "POST getuserdata")));
    }
}

TEST_F(GameProgressTest, ASilentServerGivesAnEmptyRecordThatIsNotPosted)
{
    Network.Hang("getquestionsuserdata");
    auto record = Load<QuestionsUserData>();
    EXPECT_TRUE(Logged.Contains("getquestionsuserdata, timeout exceeded after 15 seconds"));
    Manager->SaveUserData(record);
    // The read made by the save hangs as well, so its own 15 seconds must pass before it is
    // certain that no post follows.
    RunFor(16);
    EXPECT_THAT(Traffic(), Each(StartsWith("POST getquestionsuserdata")));
}

}

}
