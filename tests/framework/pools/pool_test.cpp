/*
 * Drives a pool through its controller, with a limit of two objects, and checks which object each
 * request returns. The controller finds a pool by object type; the pool creates, activates and
 * takes back the objects, and an object reports its own release through an event. Each object
 * keeps a history of its activations, so the tests can tell a reused object from one that was left
 * alone.
 */
#include "framework/pools/pool_base.h"
#include "framework/pools/pool_controller_base.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

struct Spark : Component, IPoolObject
{
    std::string History;

    void Activate() override { History += '+'; }
    void Deactivate() override { History += '-'; }
    // The object does not touch the pool; it raises the event by which the pool takes it back.
    void Release() { PoolObjectDestroyed.Raise(this); }
};

// Adds nothing to its base, so that a lookup by type can be caught confusing the two.
struct BigSpark : Spark
{};

// Takes the pool as its base, so the same limit and the same factory serve both the plain and the
// random pool.
template <class Base>
struct TwoSparks : Base
{
    int MaxPoolObjects() const override { return 2; }
    Ref<Spark> CreateObject() override { return SceneObject::Create("Spark")->AddComponent<Spark>(); }
};

struct SparkController : PoolControllerBase
{
    // Kept here as well as registered, so that tests can reach the very pool the controller uses.
    std::shared_ptr<IPool> Pool = std::make_shared<TwoSparks<PoolBase<Spark>>>();

    void RegisterPools(Pools& pools) override { pools.push_back(Pool); }
};

struct Pools : HostTest
{
    Ref<SparkController> Controller = Spawn<SparkController>();

    Ref<Spark> Get() const { return Controller->GetObject<Spark>(); }
};

}

TEST_F(Pools, AtTheLimitTheLongestHeldIsTakenBack)
{
    const auto first = Get(), second = Get();
    // Two are out and the limit is two, so the third request deactivates and reactivates the
    // first, giving "+-+". That makes the second the longest held, and the next request returns
    // it.
    EXPECT_EQ(Get(), first);
    EXPECT_EQ(first->History, "+-+");
    EXPECT_EQ(Controller->Pool->ActiveObjectsCount(), 2);
    EXPECT_EQ(Get(), second);
}

TEST_F(Pools, AnObjectReleasedTwiceIsIdleOnce)
{
    const auto spark = Get();
    spark->Release();
    // Were the object stored as idle twice, the two requests below would both return it and give
    // it to two users.
    spark->Release();
    EXPECT_EQ(spark->History, "+-");
    EXPECT_EQ(Get(), spark);
    EXPECT_NE(Get(), spark);
}

TEST_F(Pools, DestroyedObjectsAreReplaced)
{
    const auto idle = Get(), active = Get();
    idle->Release();
    // Clearing destroys the held object as well as the idle one; both references are empty a frame
    // later.
    Controller->Pool->Clear();
    RunFrames();
    EXPECT_FALSE(idle || active);

    const auto lostIdle = Get(), lostActive = Get();
    lostIdle->Release();
    // One object dies while idle and one while held, both without telling the pool. It must
    // neither hand out the dead one nor count the other against the limit.
    lostIdle->Object()->DestroyImmediately();
    lostActive->Object()->DestroyImmediately();
    const auto first = Get(), second = Get();
    EXPECT_TRUE(first && second && first != second);
}

TEST_F(Pools, TheControllerGoesByTheExactType)
{
    // The plain Spark alone is accepted into the pool: the derived object and the empty reference
    // are passed over.
    const std::vector<Ref<IPoolObject>> given{Spawn<BigSpark>(), Spawn<Spark>(), {}};
    Controller->AddObjectsToPool(given);
    EXPECT_EQ(Get(), given[1]);
    EXPECT_NE(Get(), given[0]);

    EXPECT_FALSE(Controller->GetObject<BigSpark>());
    EXPECT_TRUE(Logged.Contains("Cannot get object of 'BigSpark' type because this pool does not exists"));
    // The pooled object outlives its controller, and a request through the dead controller logs an
    // error and returns nothing.
    Controller->Object()->DestroyImmediately();
    EXPECT_TRUE(given[1]);
    EXPECT_FALSE(PoolControllerBase::GetObjectOfType<Spark>(Controller));
    EXPECT_TRUE(Logged.Contains("Pool controller is not exists"));
}

TEST_F(Pools, ARandomPoolHandsOutEachIdleObjectOnceInAnotherOrder)
{
    // Twelve exceeds the limit of two, yet all twelve must come out: idle objects are used up
    // before any held one is taken back.
    std::vector<Ref<IPoolObject>> given(12), taken(12);
    std::ranges::generate(given, [&] { return Spawn<Spark>(); });
    TwoSparks<RandomPoolBase<Spark>> pool;
    pool.AddObjects(given);
    std::ranges::generate(taken, [&] { return pool.GetObject(); });
    EXPECT_TRUE(std::ranges::is_permutation(given, taken));
    // A random order matches the given one in 1 of 12! cases, about 1 in 479 million.
    EXPECT_NE(given, taken);
    EXPECT_THROW(RandomPoolStorage<Spark>().Get(), std::out_of_range);
}

}
