/*
 * Checks a renderable's bookkeeping: its static, transients and general pools, each family looked
 * up by name, and the rules that decide when the renderable is dead and what a clean-up removes.
 * The fixture registers the effects service and a fake clock, and the transients pool's time of
 * last draw is measured against that clock.
 */
#include "renderables/RenderableImpl.h"

#include <bedrock/TimeProvider.h>
#include <flourish/Effects.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using InstancePtr = boost::intrusive_ptr<Vulkan::IInstance>;

// Bookkeeping only: nothing here is drawn, so the renderable needs no device.
class Renderable : public ::testing::Test
{
protected:
    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    boost::intrusive_ptr<Vulkan::RenderableImpl> m_renderable = Vulkan::MakeRenderable("Crane", nullptr);
};

// A "/Main" general pool exists before any instance is made. The renderable's own CreateInstance
// files into it, and asking Main for the same name returns the instance already made.
TEST_F(Renderable, InstancesAreFiledInTheMainPoolThatExistsFromTheStart)
{
    const auto main = m_renderable->FindGeneralPool("/Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetCount(), 0u);
    EXPECT_EQ(m_renderable->GetName(), "Crane");
    EXPECT_TRUE(m_renderable->GetMesh()->GetBuilder(false)->IsEmpty());

    const InstancePtr instance = m_renderable->CreateInstance("Hook");

    EXPECT_EQ(main->GetCount(), 1u);
    EXPECT_EQ(main->CreateInstance("Hook"), instance);
}

// Find only looks a pool up and returns null, however often it is called, when the pool is absent.
// GetOrCreate makes the pool on first use and returns that same pool afterwards. Names are kept
// per family, so the static pool "Signals" is not a transients pool.
TEST_F(Renderable, FindingAPoolMakesNothingAndGettingOneMakesItOnce)
{
    EXPECT_EQ(m_renderable->FindStaticPool("Signals"), nullptr);
    EXPECT_EQ(m_renderable->FindStaticPool("Signals"), nullptr);
    EXPECT_EQ(m_renderable->FindTransientsPool("Sparks"), nullptr);
    EXPECT_EQ(m_renderable->FindGeneralPool("Wagons"), nullptr);

    const auto statics = m_renderable->GetOrCreateStaticPool("Signals");
    const auto transients = m_renderable->GetOrCreateTransientsPool("Sparks");
    const auto general = m_renderable->GetOrCreateGeneralPool("Wagons");

    EXPECT_EQ(m_renderable->GetOrCreateStaticPool("Signals"), statics);
    EXPECT_EQ(m_renderable->FindStaticPool("Signals"), statics);
    EXPECT_EQ(m_renderable->FindTransientsPool("Sparks"), transients);
    EXPECT_EQ(m_renderable->FindGeneralPool("Wagons"), general);
    EXPECT_EQ(m_renderable->FindTransientsPool("Signals"), nullptr) << "each family has its own names";
}

// Any one of these keeps the renderable alive: the persistent flag, a held instance in any general
// pool, or a static pool that has made an instance, even one released since. Empty pools and
// released general instances do not.
TEST_F(Renderable, ItIsDeadWithoutInstancesOrARecentlyDrawnTransientsPoolUnlessPersistent)
{
    struct Case
    {
        const char* content;
        std::function<void(Vulkan::RenderableImpl&, std::vector<InstancePtr>&)> make;
        bool dead;
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&) {}, true},
        {"persistent", [](auto& r, auto&) { r.SetPersistent(true); }, false},
        {"a held instance", [](auto& r, auto& held) { held.push_back(r.CreateInstance("")); }, false},
        {"a released instance", [](auto& r, auto&) { r.CreateInstance(""); }, true},
        {"a held instance of another general pool",
         [](auto& r, auto& held) { held.push_back(r.GetOrCreateGeneralPool("Wagons")->CreateInstance("")); }, false},
        {"an empty static pool", [](auto& r, auto&) { r.GetOrCreateStaticPool("Signals"); }, true},
        {"a static pool that made an instance, released since",
         [](auto& r, auto&) { r.GetOrCreateStaticPool("Signals")->CreateInstance(""); }, false},
        {"an empty general pool", [](auto& r, auto&) { r.GetOrCreateGeneralPool("Wagons"); }, true},
    };
    // Each case gets a fresh renderable, so one case's pools cannot keep another case's renderable
    // alive. held keeps the case's instances referenced until the check.
    for (const Case& c : cases)
    {
        auto renderable = Vulkan::MakeRenderable("Crane", nullptr);
        std::vector<InstancePtr> held;
        c.make(*renderable, held);
        EXPECT_EQ(renderable->IsDead(), c.dead) << c.content;
    }
}

TEST_F(Renderable, ATransientsPoolKeepsItAliveForTwentyFiveSecondsAfterItsLastDraw)
{
    m_clock->SetNow(1'000'000);
    // A new pool counts as drawn when it is made.
    m_renderable->GetOrCreateTransientsPool("Sparks");
    struct Case
    {
        std::uint64_t since;
        bool dead;
    };
    // The clock counts microseconds. At exactly 25,000,000 after the pool was made the renderable
    // is still alive, and one microsecond later it is dead.
    for (const Case c : {Case{10'000'000, false}, Case{25'000'000, false}, Case{25'000'001, true}})
    {
        m_clock->SetNow(1'000'000 + c.since);
        EXPECT_EQ(m_renderable->IsDead(), c.dead) << c.since << " us";
    }
}

// Clean-up drops the spare left by each released general instance, in Main and in Wagons alike. It
// trims the transients pool from 5 down to 3, and the static pool keeps its one instance.
TEST_F(Renderable, CleaningUpDestroysGeneralSparesAndTrimsTransientsStock)
{
    const auto wagons = m_renderable->GetOrCreateGeneralPool("Wagons");
    m_renderable->CreateInstance("");
    wagons->CreateInstance("");
    const auto sparks = m_renderable->GetOrCreateTransientsPool("Sparks");
    for (int i = 0; i < 3; ++i)
    {
        sparks->NextInstance();
    }
    m_renderable->GetOrCreateStaticPool("Signals")->CreateInstance("");
    // SpareCount is called on the general pool's implementation type, which is reached through the
    // cast.
    const auto* main = static_cast<Vulkan::GeneralPoolImpl*>(m_renderable->FindGeneralPool("/Main").get());
    ASSERT_EQ(main->SpareCount(), 1u);
    // The three NextInstance calls leave five instances in the transients pool before clean-up.
    ASSERT_EQ(sparks->GetCount(), 5u);

    m_renderable->CleanUpDeadContent();

    EXPECT_EQ(main->SpareCount(), 0u);
    EXPECT_EQ(static_cast<Vulkan::GeneralPoolImpl&>(*wagons).SpareCount(), 0u);
    EXPECT_EQ(sparks->GetCount(), 3u);
    EXPECT_EQ(m_renderable->GetOrCreateStaticPool("Signals")->GetCount(), 1u);
}
} // namespace
