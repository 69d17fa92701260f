/*
 * Checks the awaiter that lets code wait for a web request without blocking. A WebRequestOperation
 * is completed by hand in place of a real transfer, and the awaiter made from it tells whether it
 * is done and runs the continuation it was given. The tests call it directly and through a
 * routine.
 */
#include "server/requests/web_request_awaiter.h"

#include "host/core/routine.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using WebRequests = HostTest;

// Gives a continuation an owner that can be destroyed.
struct Waiter final : Component
{
    int Continued = 0;
};

// The operation is shared by value, so it is still there after the wait. The body is written
// through a plain pointer, so the caller's string must outlive the routine.
Routine AwaitReply(WebRequestAwaiter awaiter, std::shared_ptr<WebRequestOperation> operation, std::string* body)
{
    AWAIT(awaiter);
    *body = operation->Response().Body;
}

TEST_F(WebRequests, TheOneContinuationKeptGoesOnOnceWhenTheTransferEnds)
{
    const auto operation = std::make_shared<WebRequestOperation>();
    WebRequestAwaiter awaiter = ExtensionMethods::GetAwaiter(operation);
    const Ref<Waiter> first = Spawn<Waiter>(), second = Spawn<Waiter>();
    EXPECT_FALSE(awaiter.IsCompleted());
    awaiter.OnCompleted({first, [&] { ++first->Continued; }});
    awaiter.OnCompleted({second, [&] { ++second->Continued; }});

    operation->Complete({.Status = 200, .Body = "one"});
    // A request ends once: this second result changes neither the response nor the count of
    // continuations.
    operation->Complete({.Status = 200, .Body = "two"});
    EXPECT_TRUE(awaiter.IsCompleted());
    EXPECT_EQ(operation->Response().Body, "one");
    EXPECT_EQ(first->Continued, 0) << "a later continuation takes the place of an earlier one";
    EXPECT_EQ(second->Continued, 1);
}

TEST_F(WebRequests, AContinuationWhoseOwnerHasGoneIsNotCalled)
{
    const auto operation = std::make_shared<WebRequestOperation>();
    WebRequestAwaiter awaiter = ExtensionMethods::GetAwaiter(operation);
    bool continued = false;
    const Ref<Waiter> waiter = Spawn<Waiter>();
    awaiter.OnCompleted({waiter, [&] { continued = true; }});
    // The owner goes before the transfer ends, so the continuation is dropped rather than run for
    // a destroyed object.
    waiter->Object()->DestroyImmediately();
    operation->Complete({.Status = 200});
    EXPECT_FALSE(continued);
}

TEST_F(WebRequests, ARoutineAwaitsTheRequestWithoutHoldingUpTheFrames)
{
    const auto operation = std::make_shared<WebRequestOperation>();
    std::string body;
    StartRoutine(this, AwaitReply(ExtensionMethods::GetAwaiter(operation), operation, &body));
    RunFrames(3);
    EXPECT_EQ(body, "");
    operation->Complete({.Status = 200, .Body = "{}"});
    // The routine gets frames to resume in before its result is read.
    RunFrames();
    EXPECT_EQ(body, "{}");
}

}
}
