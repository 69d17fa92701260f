/*
 * Builds a small chain of dependencies, Lantern to Wick to IFuel, and lets a container in the
 * scene fill it. The log lines of the types record the order of creation, injection and disposal.
 */
#include "host/inject/container.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{

namespace
{

struct IFuel
{
    virtual ~IFuel() = default;
};

struct Oil : Tracked, IFuel, IInitializable, IDisposable
{
    void Initialize() override { Log::Info("poured"); }
    void Dispose() override { Log::Info("drained"); }
};

struct Wick : Tracked, Injectable
{
    void Inject(Container& container) override { container.Call(this, &Wick::Construct); }
    void Construct(Ref<IFuel> fuel) { Fuel = fuel; }

    Ref<IFuel> Fuel;
};

struct Lantern : Component, Injectable
{
    void Inject(Container& container) override { container.Call(this, &Lantern::Construct); }
    void Construct(Ref<Wick> wick, Ref<Container>) { Lit = wick; }
    void OnCreated() override { Log::Info(Lit ? "lit" : "dark"); }

    Ref<Wick> Lit;
};

void InstallLight(Container& container)
{
    // Wick may be bound before the IFuel that it needs, as the bindings are resolved later.
    container.BindSingle<Wick>();
    container.BindSingle<Oil, IFuel>();
}

using ContainerTest = HostTest;

TEST_F(ContainerTest, InjectsSingleInstancesThatEndWithTheScene)
{
    Ref<Lantern> first;
    const auto container = Instantiate([&](Builder root) {
        const auto added = root.Add<Container>(std::vector<Installer>{InstallLight});
        // Built together with the container, this one is injected before OnCreated and logs "lit".
        first = root.Child("Lantern").Inactive().Add<Lantern>();
        return added;
    });
    // Spawned apart, it logs "dark" first and gets its Wick only from InjectObject.
    const auto later = Spawn<Lantern>();
    container->InjectObject(later->Object());

    EXPECT_EQ(later->Lit, first->Lit);
    EXPECT_EQ(later->Lit->Fuel, container->Resolve<Oil>());
    EXPECT_THROW(container->Resolve<Lantern>(), std::logic_error);

    container->Object()->Destroy();
    RunFrames(2);
    // The lantern itself lives on, but its reference empties when the container takes its single
    // instances along.
    EXPECT_FALSE(later->Lit);
    EXPECT_THAT(Logged.Lines(), testing::ElementsAre("poured", "lit", "dark", "drained"));
}

}

}
