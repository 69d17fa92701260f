/*
 * Checks a queue that posts deliveries in order, keeps them on disk and holds them until the
 * server takes them. A test sets how the fake network answers, adds deliveries and reads what went
 * out; nothing is sent before Open. Sent runs three frames and drains the network's list, so each
 * call shows only what is new since the last. After RestartHost the waiting deliveries come back
 * from the file, while the tests set replies, couriers, the user and Open anew.
 */
#include "server/outbox/outbox.h"

#include "host/files/files.h"
#include "host/files/folders.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string SERVER = "https://qa.api.test/";

Delivery Post(const std::string& path, const std::string& body)
{
    return {.Url = SERVER + path, .Body = body};
}

class OutboxTest : public HostTest
{
protected:
    Outbox& Box() { return Service<AccountOutbox>(); }

    std::vector<std::string> Sent()
    {
        RunFrames(3);
        return Network.TakeLines();
    }

    static Files::Path File() { return Service<Folders>().Data() / "SaveManagerFiles" / "AccountOutbox.json"; }
};

TEST_F(OutboxTest, SendsInOrderOnlyOnceOpenAndEachOnce)
{
    Network.Reply(SERVER, "{}");
    Box().Add(Post("a", "1"));
    Box().Add(Post("b", "2"));
    EXPECT_THAT(Sent(), IsEmpty());
    Box().Open();
    Box().Add(Post("c", "3"));
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "a 1", "POST " + SERVER + "b 2", "POST " + SERVER + "c 3"));
    // Two whole retry delays pass, so a delivery that was wrongly kept would go out again here.
    RunFor(Outbox::RETRY_DELAY * 2);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Box().Waiting(), IsEmpty());
}

TEST_F(OutboxTest, AFailureHoldsBackWhatFollowsUntilTheServerTakesIt)
{
    struct Case
    {
        const char* Name;
        std::function<void(FakeNetwork&)> Fault;
    };
    for (const Case& fault : {Case{"down", [](FakeNetwork& net) { net.Fail("/a"); }},
                              Case{"500", [](FakeNetwork& net) { net.Reply("/a", "{}", 500); }},
                              Case{"hanging", [](FakeNetwork& net) { net.Hang("/a"); }}})
    {
        SCOPED_TRACE(fault.Name);
        // The same outbox serves all three cases. The general reply comes first because a later
        // rule wins over an earlier one that also matches; the other way round it would hide the
        // fault.
        Network.Reply(SERVER, "{}");
        fault.Fault(Network);
        std::vector<int> taken;
        Box().Open();
        Box().Add(Post("a", "1"), {this, [&](const HttpResponse& reply) { taken.push_back(reply.Status); }});
        Box().Add(Post("b", "2"));
        // Long enough for a hanging request to time out, so that each of the three faults ends in
        // a failed attempt.
        RunFor(Outbox::TIME_OUT + 1);
        // Contains shows that a was tried at least once, and Each that b did not slip past it.
        EXPECT_THAT(Sent(), AllOf(Contains("POST " + SERVER + "a 1"), Each("POST " + SERVER + "a 1")));
        EXPECT_THAT(taken, IsEmpty());

        Network.Reply(SERVER, "{}");
        RunFor(Outbox::TIME_OUT + 1);
        EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "a 1", "POST " + SERVER + "b 2"));
        // The callback stays silent through the failed attempts and comes once, with the reply
        // that took the delivery.
        EXPECT_THAT(taken, ElementsAre(200));
    }
}

TEST_F(OutboxTest, ARefusalIsDroppedAndTheRestGoesOn)
{
    Network.Reply(SERVER, "{}");
    // A 400 is final, unlike the 500 that keeps a delivery waiting, so a is sent once and b
    // follows.
    Network.Reply("/a", "{}", 400);
    Box().Open();
    Box().Add(Post("a", "1"));
    Box().Add(Post("b", "2"));
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "a 1", "POST " + SERVER + "b 2"));
    EXPECT_THAT(Box().Waiting(), IsEmpty());
}

TEST_F(OutboxTest, WhatIsNotSentIsSentInTheNextRunAndNotInTheClear)
{
    Network.Fail(SERVER);
    Box().Open();
    Box().Add(Post("a", R"({"stars":3})"));
    Box().Add(Post("b", "2"));
    // Called for its frames and to drop the lines of the failed attempt, so that the next Sent
    // shows the new run alone.
    Sent();
    EXPECT_EQ(Files::ReadText(File())->find("stars"), std::string::npos);

    RestartHost();
    Network.Reply(SERVER, "{}");
    EXPECT_EQ(Box().Waiting().size(), 2u);
    Box().Open();
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + R"(a {"stars":3})", "POST " + SERVER + "b 2"));

    // Reads the file once more: what the server took must be gone from there too.
    RestartHost();
    EXPECT_THAT(Box().Waiting(), IsEmpty());
}

TEST_F(OutboxTest, WhatAUserEarnedIsSentOnlyWhileThatUserIsCurrent)
{
    Network.Fail(SERVER);
    Box().SetUser("ana");
    Box().Open();
    Box().Add(Post("ana/stars", "3"));
    // The merge function declines, so this becomes a second delivery behind the first. Neither
    // names a user; the outbox marks both with the current one, ana.
    Box().AddOrMerge({.Kind = "stars", .Body = "1"}, [](Delivery&) { return false; });
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "ana/stars 3"));

    // Logged out, and then another account logged in: neither is sent what Ana earned.
    Network.Reply(SERVER, "{}");
    Box().SetUser("");
    RunFor(Outbox::RETRY_DELAY * 2);
    EXPECT_THAT(Sent(), IsEmpty());
    Box().SetUser("ben");
    // The deliveries of ana are still in the queue, but those of ben must neither merge with them
    // nor wait behind them.
    Box().AddOrMerge(Post("ben/stars", "2"), [](Delivery&) {
        ADD_FAILURE() << "merged into another user's delivery";
        return true;
    });
    RunFor(Outbox::RETRY_DELAY * 2);
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "ben/stars 2"));

    RestartHost();
    Network.Reply(SERVER, "{}");
    Box().SetCourier("stars",
                     {this, [&](const Delivery& delivery, Callback<const Outbox::Step&> done) {
                          // The stored delivery has a kind but no address. Its courier turns the
                          // body 1 into an ordinary post of +1, which goes out through Then.
                          done({.Outcome = Outbox::Handover::Taken, .Then = {Post("ana/stars", "+" + delivery.Body)}});
                      }});
    Box().SetUser("ben");
    Box().Open();
    EXPECT_THAT(Sent(), IsEmpty());
    // Each also holds for an empty list; the two lines sent below for ana show that both were
    // still waiting.
    EXPECT_THAT(Box().Waiting(), Each(testing::Field(&Delivery::UserId, "ana")));
    Box().SetUser("ana");
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "ana/stars 3", "POST " + SERVER + "ana/stars +1"));
    EXPECT_THAT(Box().Waiting(), IsEmpty());
}

TEST_F(OutboxTest, ADamagedFileIsSetAsideAndTheOutboxStartsEmpty)
{
    ASSERT_TRUE(Files::WriteText(File(), "not a cipher at all"));
    Network.Reply(SERVER, "{}");
    EXPECT_THAT(Box().Waiting(), IsEmpty());
    EXPECT_TRUE(Files::Exists(File().string() + ".damaged"));
    Box().Open();
    Box().Add(Post("a", "1"));
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "a 1"));
}

TEST_F(OutboxTest, ACourierCarriesItsKindKeepsItsNotesAndLeavesWhatFollows)
{
    Network.Reply(SERVER, "{}");
    int tries = 0;
    std::vector<std::string> notes;
    Box().SetCourier("draw", {this, [&](const Delivery& delivery, Callback<const Outbox::Step&> done) {
                                  notes.push_back(delivery.Note);
                                  // The note outlasts the failed try and reaches the next one in
                                  // delivery.Note, so notes reads empty first and then "tried".
                                  Box().Note("tried");
                                  // The empty Step of the first try leaves the delivery waiting;
                                  // the second try, a RETRY_DELAY later, reports Taken.
                                  if (++tries == 1)
                                      return done({});
                                  done({.Outcome = Outbox::Handover::Taken, .Then = {Post("won", "7")}});
                              }});
    Box().Add({.Kind = "draw"});
    Box().Add(Post("after", "8"));
    Box().Open();
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Box().Holds("draw"));
    RunFor(Outbox::RETRY_DELAY);
    // What a courier returns in Then takes the place of its delivery, so won goes ahead of after,
    // which was queued earlier.
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "won 7", "POST " + SERVER + "after 8"));
    EXPECT_THAT(notes, ElementsAre("", "tried"));
}

TEST_F(OutboxTest, ACourierThatNeverAnswersHoldsNothingBackForLong)
{
    int tries = 0;
    Box().SetCourier("draw", {this, [&](const Delivery&, Callback<const Outbox::Step&>) { ++tries; }});
    Box().Open();
    Box().Add({.Kind = "draw"});
    // The first try is given up at CARRY_LIMIT and the second starts a RETRY_DELAY later; the
    // extra second puts the check clearly past that point.
    RunFor(Outbox::CARRY_LIMIT + Outbox::RETRY_DELAY + 1);
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(Box().Waiting().size(), 1u);
}

TEST_F(OutboxTest, AReadingWaitsForWhatIsOnItsWayAndTriesAgainWhatWaits)
{
    Network.Fail(SERVER);
    int flushed = 0;
    Box().AfterFlush({this, [&] { ++flushed; }});
    // With nothing on its way the callback runs within the call, even before Open.
    EXPECT_EQ(flushed, 1);
    Box().Open();
    Box().Add(Post("a", "1"));
    Box().AfterFlush({this, [&] { ++flushed; }});
    EXPECT_EQ(flushed, 1);
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "a 1"));
    // The attempt failed and the callback still came: it waits for the attempt to end, not for
    // success.
    EXPECT_EQ(flushed, 2);

    Network.Reply(SERVER, "{}");
    Box().AfterFlush({this, [&] { ++flushed; }});
    // No RunFor lets the retry delay pass here, so it is AfterFlush that sets off the new attempt.
    EXPECT_THAT(Sent(), ElementsAre("POST " + SERVER + "a 1"));
    EXPECT_EQ(flushed, 3);
    EXPECT_THAT(Box().Waiting(), IsEmpty());
}

}
}
