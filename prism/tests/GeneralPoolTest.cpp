/*
 * Tests the general pool's bookkeeping of instances. Unnamed requests get counted names and
 * indices and reuse released unnamed instances as spares. Named requests return the registered
 * instance of that name. Each registered instance sits in the drawn list or the hidden list
 * according to its visibility. Further tests cover ShowAll and HideAll sequences, instances that
 * outlive a Clear or the pool itself, and a long random run that checks the lists' address order.
 * Releasing an instance means dropping its last intrusive reference.
 */
#include "pools/GeneralPoolImpl.h"

#include <flourish/Effects.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
using Vulkan::IInstance;
using Vulkan::InstanceImpl;
using InstancePtr = boost::intrusive_ptr<IInstance>;

// Bookkeeping only: nothing here is drawn, so the pool needs no device.
class GeneralPool : public ::testing::Test
{
protected:
    // Casts to the implementation to read the index the pool assigned.
    static std::uint64_t IndexOf(const InstancePtr& instance) { return static_cast<InstanceImpl&>(*instance).GetIndex(); }
    // Sorting by address gives a comparison that ignores list order.
    static std::vector<InstanceImpl*> Sorted(std::vector<InstanceImpl*> items)
    {
        std::sort(items.begin(), items.end());
        return items;
    }
    // These are sorted, so they compare membership only. The last test compares the raw lists to
    // check their order.
    std::vector<InstanceImpl*> Drawn() const { return Sorted(m_pool->DrawnList().Items()); }
    std::vector<InstanceImpl*> Hidden() const { return Sorted(m_pool->HiddenList().Items()); }
    static std::vector<InstanceImpl*> Raw(const std::vector<InstancePtr>& instances)
    {
        std::vector<InstanceImpl*> raw;
        for (const auto& instance : instances)
        {
            // These pointers do not own anything; the caller's vector keeps the instances alive
            // while they are compared.
            raw.push_back(static_cast<InstanceImpl*>(instance.get()));
        }
        return Sorted(raw);
    }
    // Every registered instance sits in exactly one of the two lists.
    void ExpectEachListedOnce() const
    {
        const auto& drawn = m_pool->DrawnList().Items();
        const auto& hidden = m_pool->HiddenList().Items();
        std::set<InstanceImpl*> listed(drawn.begin(), drawn.end());
        listed.insert(hidden.begin(), hidden.end());
        // The set of both lists is smaller than their total only if some pointer appears twice.
        EXPECT_EQ(listed.size(), drawn.size() + hidden.size()) << "an instance is listed twice";
        // The union must also match the pool's count of registered instances.
        EXPECT_EQ(listed.size(), m_pool->GetCount());
    }

    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    // Both pointer arguments are null, since nothing is drawn.
    boost::intrusive_ptr<Vulkan::GeneralPoolImpl> m_pool = new Vulkan::GeneralPoolImpl(nullptr, "/Main", nullptr);
};

TEST_F(GeneralPool, UnnamedRequestsCountNamesAndIndices)
{
    const InstancePtr first = m_pool->CreateInstance("");
    const InstancePtr second = m_pool->CreateInstance("");

    // Names come from a counter after /G, and indices start at 1.
    EXPECT_EQ(first->GetName(), "/G1");
    EXPECT_EQ(second->GetName(), "/G2");
    EXPECT_EQ(IndexOf(first), 1u);
    EXPECT_EQ(IndexOf(second), 2u);
    EXPECT_EQ(m_pool->GetCount(), 2u);
    EXPECT_EQ(Drawn(), Raw({first, second}));
}

TEST_F(GeneralPool, AReleasedInstanceIsTakenUpByTheNextUnnamedRequestUnderANewNameWithClearedWords)
{
    InstancePtr first = m_pool->CreateInstance("");
    const InstancePtr second = m_pool->CreateInstance("");
    first->SetEffect(Sfx::EffectKind::NoLight, 1);
    first->GetTransformer().SetOp({Vulkan::TransformOpKind::Translate, 1.0f, 2.0f, 3.0f}, 3);
    IInstance* const released = first.get();
    // Dropping the only reference releases it. It leaves the drawn list and becomes a spare, and
    // the count drops to 1.
    first.reset();
    EXPECT_EQ(m_pool->GetCount(), 1u);
    EXPECT_EQ(m_pool->SpareCount(), 1u);
    EXPECT_EQ(Drawn(), Raw({second}));

    const InstancePtr third = m_pool->CreateInstance("");

    // The next unnamed request takes the spare: the same object, back at index 1, under the next
    // counter name, /G3.
    EXPECT_EQ(third.get(), released);
    EXPECT_EQ(third->GetName(), "/G3");
    EXPECT_EQ(IndexOf(third), 1u);
    // Its effect words are reset to the default, but the transformer's op 3 is kept.
    EXPECT_EQ(third->GetEffects(), Sfx::EffectWords{});
    EXPECT_EQ(third->GetTransformer().GetOp(3), (Vulkan::TransformOp{Vulkan::TransformOpKind::Translate, 1.0f, 2.0f, 3.0f}))
        << "the placement stays as it was";
    EXPECT_EQ(m_pool->SpareCount(), 0u);
    EXPECT_EQ(m_pool->GetCount(), 2u);
    EXPECT_EQ(Drawn(), Raw({second, third}));
}

// Only unnamed requests take spares up, so a named instance is not kept once released: a
// selection's thousands of named boxes made and let go again and again would pile up otherwise.
TEST_F(GeneralPool, AReleasedNamedInstanceIsNoSpare)
{
    for (int round = 0; round < 3; ++round)
    {
        std::vector<InstancePtr> boxes;
        for (int box = 0; box < 100; ++box)
        {
            // 300 named instances in all, each released when the vector clears.
            boxes.push_back(m_pool->CreateInstance("Box" + std::to_string(round) + "/" + std::to_string(box)));
        }
        boxes.clear();
        EXPECT_EQ(m_pool->SpareCount(), 0u) << "round " << round;
        EXPECT_EQ(m_pool->GetCount(), 0u) << "round " << round;
        EXPECT_TRUE(m_pool->DrawnList().IsEmpty()) << "round " << round;
    }
    const InstancePtr unnamed = m_pool->CreateInstance("");
    // Named requests don't advance the unnamed counter, so the first unnamed name is still /G1.
    EXPECT_EQ(unnamed->GetName(), "/G1");
}

TEST_F(GeneralPool, ANamedRequestGivesTheRegisteredInstanceOfThatName)
{
    const InstancePtr crane = m_pool->CreateInstance("Crane");
    const InstancePtr again = m_pool->CreateInstance("Crane");
    const InstancePtr other = m_pool->CreateInstance("Depot");

    // The same name gives the same pointer, and Depot takes the next index, 2.
    EXPECT_EQ(again, crane);
    EXPECT_NE(other, crane);
    EXPECT_EQ(IndexOf(other), 2u);
    EXPECT_EQ(m_pool->GetCount(), 2u);
}

TEST_F(GeneralPool, AHiddenInstanceIsRegisteredInTheHiddenList)
{
    const InstancePtr shown = m_pool->CreateInstance("");
    InstancePtr hidden = m_pool->CreateInstance("");
    hidden->Hide();
    EXPECT_EQ(Hidden(), Raw({hidden}));

    // A spare keeps its visibility when it is taken up again.
    hidden.reset();
    const InstancePtr reused = m_pool->CreateInstance("");
    EXPECT_FALSE(reused->IsVisible());
    EXPECT_EQ(Drawn(), Raw({shown}));
    EXPECT_EQ(Hidden(), Raw({reused}));
    // This is false while any registered instance is hidden.
    EXPECT_FALSE(m_pool->IsAllShown());
}

TEST_F(GeneralPool, HidingAndShowingAgainLeavesTheDrawnListsMembers)
{
    std::vector<InstancePtr> instances;
    for (int i = 0; i < 7; ++i)
    {
        instances.push_back(m_pool->CreateInstance(""));
    }
    EXPECT_TRUE(m_pool->IsAllShown());

    instances[3]->Hide();
    EXPECT_EQ(Hidden(), Raw({instances[3]}));
    // Showing again puts it back in the drawn list, so all seven are drawn and none are hidden.
    instances[3]->Show();

    EXPECT_EQ(Drawn(), Raw(instances));
    EXPECT_TRUE(m_pool->HiddenList().IsEmpty());
    EXPECT_TRUE(m_pool->IsAllShown());
}

TEST_F(GeneralPool, ShowingOrHidingAllNeverListsAnInstanceTwiceNorKeepsAReleasedOne)
{
    // Each step acts on instance a or b of three; ShowAll and HideAll move list entries only.
    struct Case
    {
        std::vector<std::string> steps;
        std::vector<char> drawn;
        std::vector<char> hidden;
    };
    // Show a after ShowAll, and Hide b after HideAll, must not add a second entry. A released
    // named instance appears in neither list.
    const Case cases[] = {
        {{"Hide a", "ShowAll", "Show a"}, {'a', 'b', 'c'}, {}},
        {{"Hide a", "ShowAll", "Show a", "Hide a"}, {'b', 'c'}, {'a'}},
        {{"HideAll", "Hide b"}, {}, {'a', 'b', 'c'}},
        {{"HideAll", "Hide b", "Show b"}, {'b'}, {'a', 'c'}},
        {{"Hide a", "ShowAll", "Release a"}, {'b', 'c'}, {}},
        {{"HideAll", "Release b"}, {}, {'a', 'c'}},
        {{"Hide a", "HideAll", "ShowAll", "Show a"}, {'a', 'b', 'c'}, {}},
    };
    for (const Case& c : cases)
    {
        m_pool->Clear();
        // Fresh named instances a, b and c for each case, after Clear removed the last case's.
        std::vector<InstancePtr> held{m_pool->CreateInstance("a"), m_pool->CreateInstance("b"), m_pool->CreateInstance("c")};
        // Maps a step's last letter to its slot in held.
        const auto named = [&](char name) -> InstancePtr& { return held[static_cast<std::size_t>(name - 'a')]; };
        std::vector<InstanceImpl*> all = Raw(held);
        for (const std::string& step : c.steps)
        {
            if (step == "ShowAll")
            {
                m_pool->ShowAll();
            }
            else if (step == "HideAll")
            {
                m_pool->HideAll();
            }
            else if (step.starts_with("Hide"))
            {
                named(step.back())->Hide();
            }
            else if (step.starts_with("Show"))
            {
                named(step.back())->Show();
            }
            else
            {
                // Release drops the test's only reference.
                named(step.back()).reset();
            }
        }
        std::vector<InstancePtr> drawn;
        std::vector<InstancePtr> hidden;
        for (const char name : c.drawn)
        {
            drawn.push_back(named(name));
        }
        for (const char name : c.hidden)
        {
            hidden.push_back(named(name));
        }
        const std::string steps = ::testing::PrintToString(c.steps);
        EXPECT_EQ(Drawn(), Raw(drawn)) << steps;
        EXPECT_EQ(Hidden(), Raw(hidden)) << steps;
        ExpectEachListedOnce();
        m_pool->ReleaseInstances();
    }
}

TEST_F(GeneralPool, InstancesHeldWhenThePoolClearsOrGoesStayUsableAndAreDrawnNowhere)
{
    for (const bool destroyed : {false, true})
    {
        boost::intrusive_ptr<Vulkan::GeneralPoolImpl> pool = new Vulkan::GeneralPoolImpl(nullptr, "/Main", nullptr);
        InstancePtr shown = pool->CreateInstance("shown");
        InstancePtr hidden = pool->CreateInstance("hidden");
        hidden->Hide();
        // The unnamed instance takes /G1 and is released at once as a spare. The named one
        // released here is not kept.
        pool->CreateInstance("");
        pool->CreateInstance("spare");

        if (destroyed)
        {
            // Destroys the pool while instances are still held.
            pool.reset();
        }
        else
        {
            // Clear drops registrations and spares but keeps the unnamed counter.
            pool->Clear();
            EXPECT_EQ(pool->GetCount(), 0u);
            EXPECT_EQ(pool->SpareCount(), 0u);
            EXPECT_TRUE(pool->DrawnList().IsEmpty());
            EXPECT_TRUE(pool->HiddenList().IsEmpty());
        }

        // Visibility, effects and transforms still work on instances the pool no longer lists.
        hidden->Show();
        shown->Hide();
        shown->SetEffect(Sfx::EffectKind::NoLight, 1);
        shown->GetTransformer().SetOp({Vulkan::TransformOpKind::Translate, 4.0f, 0.0f, 0.0f}, 3);
        EXPECT_TRUE(hidden->IsVisible());
        EXPECT_EQ(m_effects->GetEffect(Sfx::EffectKind::NoLight, shown->GetEffects()), 1u);
        // Dropping a second reference leaves shown alive; the reset after it releases the
        // instance.
        InstancePtr copy = shown;
        copy.reset();
        shown.reset();
        hidden.reset();

        if (!destroyed)
        {
            EXPECT_EQ(pool->GetCount(), 0u) << "the held instances were not registered again";
            EXPECT_TRUE(pool->DrawnList().IsEmpty());
            EXPECT_EQ(pool->SpareCount(), 0u);
            // /G1 was used before the Clear, so the counter continues at /G2.
            EXPECT_EQ(pool->CreateInstance("")->GetName(), "/G2");
        }
    }
}
// Hiding, showing, releasing and requesting again one instance at a time, in a random order, as a
// model's look switch or a layer hidden brick by brick does: the drawn list always holds exactly
// the registered visible instances, in address order (the order their records are drawn in).
TEST_F(GeneralPool, ReportsInAnyOrderDrawTheVisibleInstancesInAddressOrder)
{
    // A fixed seed, so every run replays the same sequence.
    std::mt19937 random(46);
    std::vector<InstancePtr> held;
    for (int i = 0; i < 2000; ++i)
    {
        held.push_back(m_pool->CreateInstance(""));
    }
    std::shuffle(held.begin(), held.end(), random);
    for (int step = 0; step < 20'000; ++step)
    {
        // A slot emptied by a release is filled by the next step that picks it.
        InstancePtr& instance = held[random() % held.size()];
        // Action 3 does nothing to a held instance.
        const auto action = random() % 4;
        if (!instance)
        {
            instance = m_pool->CreateInstance("");
        }
        else if (action == 0)
        {
            instance->Hide();
        }
        else if (action == 1)
        {
            instance->Show();
        }
        else if (action == 2)
        {
            instance.reset();
        }
        // Checked every 1000 steps and after the last one.
        if (step % 1000 == 0 || step == 19'999)
        {
            std::vector<InstanceImpl*> visible;
            std::vector<InstanceImpl*> hidden;
            for (const InstancePtr& kept : held)
            {
                if (kept)
                {
                    (kept->IsVisible() ? visible : hidden).push_back(static_cast<InstanceImpl*>(kept.get()));
                }
            }
            // The lists are compared unsorted against the sorted expectation, so the pool must
            // keep address order itself.
            ASSERT_EQ(m_pool->DrawnList().Items(), Sorted(visible)) << "step " << step;
            ASSERT_EQ(m_pool->HiddenList().Items(), Sorted(hidden)) << "step " << step;
            ASSERT_EQ(m_pool->GetCount(), visible.size() + hidden.size());
        }
    }
}
} // namespace
