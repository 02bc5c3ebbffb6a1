/*
 * Tests how a general instance and a static instance report changes to a shared recording tether,
 * which keeps text reports such as "Hidden 7" or "EffectsChanged 7". Most tests clear those
 * reports, act on a fresh instance, then compare what was recorded. Effect values are read back by
 * decoding the instance's packed effect words through a registered effects service, not by
 * inspecting bits. The tests cover visibility reports, a static instance hiding through its
 * Discard effect, the transformer's name and step order, and which reference releases produce a
 * "Released" report.
 */
#include "RecordingTether.h"
#include "instances/InstanceImpl.h"
#include "instances/StaticInstanceImpl.h"

#include <flourish/Effects.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
using Reports = std::vector<std::string>;

class Instances : public ::testing::Test
{
protected:
    // Every instance is built with this index, so every expected report ends in " 7".
    static constexpr std::uint64_t index = 7;

    boost::intrusive_ptr<Vulkan::InstanceImpl> General(const std::string& name = "Lamp")
    {
        // The raw pointer is adopted by the intrusive_ptr, and the tether's address is passed in,
        // so reports from every instance land in the same m_reports.
        return new Vulkan::InstanceImpl(name, index, &m_tether);
    }
    boost::intrusive_ptr<Vulkan::StaticInstanceImpl> Static(const std::string& name = "Lamp")
    {
        return new Vulkan::StaticInstanceImpl(name, index, &m_tether);
    }
    std::uint32_t Effect(Sfx::EffectKind kind, const Vulkan::IInstance& instance)
    {
        // Decodes one kind from the instance's whole effect word set, so the tests check values
        // the way the service reads them.
        return m_effects->GetEffect(kind, instance.GetEffects());
    }

    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::RecordingTether m_tether;
};

// Runs "Hide" and "Show" words in order.
void Act(Vulkan::IInstance& instance, const std::string& actions)
{
    std::istringstream words(actions);
    for (std::string action; words >> action;)
    {
        // Any word other than "Hide" counts as Show; an empty string runs nothing.
        action == "Hide" ? instance.Hide() : instance.Show();
    }
}

TEST_F(Instances, GeneralOnesReportVisibilityChangesOnlyStaticOnesEveryCall)
{
    struct Case
    {
        const char* actions;
        Reports general;
        Reports statics;
        bool visible;
    };
    // A general instance reports only real changes, while a static one reports every call. For
    // "Hide Show Show", the general one records Hidden then Shown, and the static one records a
    // second "Shown 7" for the repeated Show.
    const Case cases[] = {
        {"", {}, {}, true},
        {"Hide", {"Hidden 7"}, {"Hidden 7"}, false},
        {"Hide Hide", {"Hidden 7"}, {"Hidden 7", "Hidden 7"}, false},
        {"Show", {}, {"Shown 7"}, true},
        {"Hide Show Show", {"Hidden 7", "Shown 7"}, {"Hidden 7", "Shown 7", "Shown 7"}, true},
    };
    for (const Case& c : cases)
    {
        const auto general = General();
        // Cleared after construction so only reports caused by Act are compared.
        m_tether.m_reports.clear();
        Act(*general, c.actions);
        EXPECT_EQ(m_tether.m_reports, c.general) << '"' << c.actions << '"';
        EXPECT_EQ(general->IsVisible(), c.visible) << '"' << c.actions << '"';

        const auto statics = Static();
        m_tether.m_reports.clear();
        Act(*statics, c.actions);
        EXPECT_EQ(m_tether.m_reports, c.statics) << '"' << c.actions << '"';
        EXPECT_EQ(statics->IsVisible(), c.visible) << '"' << c.actions << '"';
    }
}

TEST_F(Instances, AStaticInstanceHidesByDiscardAndShowingLeavesOtherEffects)
{
    const auto instance = Static();
    // Other effects are set first so the test can see that hiding only adds Discard and showing
    // gives back the exact earlier words.
    instance->SetEffect(Sfx::EffectKind::NoLight, 1);
    instance->SetEffectFraction(Sfx::EffectKind::Translucency, 0.5f);
    const Sfx::EffectWords before = instance->GetEffects();

    instance->Hide();
    EXPECT_EQ(Effect(Sfx::EffectKind::Discard, *instance), 1u);
    EXPECT_EQ(Effect(Sfx::EffectKind::NoLight, *instance), 1u);

    instance->Show();
    // The whole word set equals the saved copy, so showing took away only Discard and kept NoLight
    // and the translucency fraction.
    EXPECT_EQ(instance->GetEffects(), before);
}

TEST_F(Instances, ClearingTheEffectsOfAHiddenStaticInstanceShowsItAndReportsOnlyTheEffects)
{
    const auto instance = Static();
    instance->Hide();
    m_tether.m_reports.clear();

    // Clearing also removes the Discard that hid the instance, so it becomes visible, yet only the
    // effects change is reported, not a "Shown".
    instance->ClearEffects();

    EXPECT_TRUE(instance->IsVisible());
    EXPECT_EQ(m_tether.m_reports, Reports{"EffectsChanged 7"});
}

TEST_F(Instances, EffectWordsReadBackThroughTheEffectsServiceAsSet)
{
    // Both kinds run through their common PlacedInstance base, so the effect setters behave the
    // same on each.
    for (const boost::intrusive_ptr<Vulkan::PlacedInstance>& instance :
         {boost::intrusive_ptr<Vulkan::PlacedInstance>(General()), boost::intrusive_ptr<Vulkan::PlacedInstance>(Static())})
    {
        m_tether.m_reports.clear();
        instance->SetEffect(Sfx::EffectKind::TileCornerAdjust01, 4);
        instance->SetEffect(Sfx::EffectKind::WaterSparkling, 1);
        instance->SetEffectFraction(Sfx::EffectKind::Translucency, 0.2f);

        EXPECT_EQ(Effect(Sfx::EffectKind::TileCornerAdjust01, *instance), 4u);
        EXPECT_EQ(Effect(Sfx::EffectKind::WaterSparkling, *instance), 1u);
        EXPECT_EQ(Effect(Sfx::EffectKind::Translucency, *instance), 6u); // 0.2 of 30
        EXPECT_EQ(Effect(Sfx::EffectKind::NoLight, *instance), 0u);
        // Three setter calls give three reports, one per call.
        EXPECT_EQ(m_tether.m_reports, Reports(3, "EffectsChanged 7"));
    }
}

TEST_F(Instances, ThePlacementIsNamedAfterTheInstanceWithTheStandardSteps)
{
    using Kind = Vulkan::TransformOpKind;
    for (const boost::intrusive_ptr<Vulkan::PlacedInstance>& instance :
         {boost::intrusive_ptr<Vulkan::PlacedInstance>(General("Crane")), boost::intrusive_ptr<Vulkan::PlacedInstance>(Static("Crane"))})
    {
        // std::as_const selects the const GetTransformer, which reports nothing.
        const Vulkan::StandardTransformer& placement = std::as_const(*instance).GetTransformer();
        EXPECT_EQ(placement.GetName(), "Crane/Transformer");
        ASSERT_EQ(placement.GetOpCount(), 4u);
        // The expected order is RotateX, RotateY, RotateZ, then Translate, at indices 0 to 3.
        const std::pair<std::uint64_t, Kind> steps[] = {{placement.RotateXIndex(), Kind::RotateX},
                                                        {placement.RotateYIndex(), Kind::RotateY},
                                                        {placement.RotateZIndex(), Kind::RotateZ},
                                                        {placement.TranslateIndex(), Kind::Translate}};
        for (std::uint64_t step = 0; step < 4; ++step)
        {
            EXPECT_EQ(steps[step].first, step);
            EXPECT_EQ(placement.GetOp(step), Vulkan::TransformOp{steps[step].second});
        }
    }
}

TEST_F(Instances, OnlyTheChangeablePlacementOfAStaticInstanceReportsAChange)
{
    const auto general = General();
    // The non-const overload on a general instance reports nothing, and neither does the const one
    // on a static instance.
    general->GetTransformer();
    const auto statics = Static();
    std::as_const(*statics).GetTransformer();
    EXPECT_EQ(m_tether.m_reports, Reports{});

    // Only the non-const overload on a static instance reports, once, as "TransformerChanged 7".
    statics->GetTransformer();
    EXPECT_EQ(m_tether.m_reports, Reports{"TransformerChanged 7"});
}

TEST_F(Instances, ReleasingTheLastOutsideReferenceReportsOnceAndAStaticOneAgainWhenThePoolLetsGo)
{
    // pools stands for the pool's own reference. The report comes when the count falls from two to
    // one, not from three to two. Dropping the last reference then adds a second "Released 7" only
    // for a static instance.
    const auto holdAndRelease = [&](boost::intrusive_ptr<Vulkan::PlacedInstance> pools) {
        boost::intrusive_ptr<Vulkan::PlacedInstance> callers = pools;
        boost::intrusive_ptr<Vulkan::PlacedInstance> anothers = pools;
        anothers.reset();
        EXPECT_EQ(m_tether.m_reports, Reports{}) << "one outside holder is left";
        callers.reset();
        EXPECT_EQ(m_tether.m_reports, Reports{"Released 7"});
        m_tether.m_reports.clear();
        pools.reset();
        return m_tether.m_reports;
    };
    EXPECT_EQ(holdAndRelease(General()), Reports{});
    EXPECT_EQ(holdAndRelease(Static()), Reports{"Released 7"});
}
} // namespace
