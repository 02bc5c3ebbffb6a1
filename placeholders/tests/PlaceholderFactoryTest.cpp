// What the factory keeps and hands out, against the recording primitives factory.
#include "PlaceholderFactoryImpl.h"

#include <testsupport/FakePrimitives.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Placeholders::SizeLevel;
using Placeholders::Zoning;
using testing::Contains;
using testing::ElementsAre;
using Fake = ::Test::FakePrimitiveMesh;
using FakeFactory = ::Test::FakePrimitivesFactory;

// m_primitives is optional so a test can unregister the fake with reset and register a new one
// with emplace. It is declared before m_factory, so the factory is destroyed first.
class PlaceholderFactory : public testing::Test
{
protected:
    // How many meshes so far were made by the maker, or named so.
    long Made(const std::string& maker) const
    {
        // Counts every mesh the fake has made so far, parts of composites included.
        return std::ranges::count_if((**m_primitives).Meshes(), [&](const auto& mesh) { return mesh->Maker() == maker; });
    }
    long Named(const std::string& name) const
    {
        return std::ranges::count_if((**m_primitives).Meshes(), [&](const auto& mesh) { return mesh->Name() == name; });
    }

    std::optional<::Test::Registered<Primitives::SPrimitivesFactory, FakeFactory>> m_primitives{std::in_place};
    Placeholders::PlaceholderFactoryImpl m_factory;
};

TEST_F(PlaceholderFactory, OneBlockPerSizeLevelAndZoneOrder)
{
    const auto block = m_factory.GetZonePlaceholder(Zoning::Rural, SizeLevel::Minor);

    EXPECT_EQ(m_factory.GetZonePlaceholder(Zoning::Rural, SizeLevel::Minor), block);
    // Zonings 7 and -1 both fall back to ZoneOrder 1, so they hit the Rural entry, and only one
    // cube is ever made.
    EXPECT_EQ(m_factory.GetZonePlaceholder(static_cast<Zoning>(7), SizeLevel::Minor), block);
    EXPECT_EQ(m_factory.GetZonePlaceholder(static_cast<Zoning>(-1), SizeLevel::Minor), block);
    EXPECT_EQ(Fake::Of(block).Name(), "Placeholder/Rural/Minor");
    EXPECT_EQ(Made("CreateCube"), 1);

    EXPECT_NE(m_factory.GetZonePlaceholder(Zoning::Residential, SizeLevel::Minor), block);
    EXPECT_NE(m_factory.GetZonePlaceholder(Zoning::Rural, SizeLevel::Small), block);
}

TEST_F(PlaceholderFactory, ASizeLevelOutsideTheTableIsKeptUnderItsOwnKey)
{
    const auto minor = m_factory.GetZonePlaceholder(Zoning::Rural, SizeLevel::Minor);
    // Level 9 compares by its raw integer, so it gets its own entry. It is built with the fallback
    // look: height 1.0 * Rural's 0.125 = 0.125.
    const auto nine = m_factory.GetZonePlaceholder(Zoning::Rural, static_cast<SizeLevel>(9));

    EXPECT_NE(nine, minor);
    // Zoning 12 orders as Rural, so this request finds level 9's entry.
    EXPECT_EQ(m_factory.GetZonePlaceholder(static_cast<Zoning>(12), static_cast<SizeLevel>(9)), nine);
    EXPECT_THAT(Fake::Of(nine).Calls(), Contains("Scale (0.9, 0.125, 0.9)"));
}

TEST_F(PlaceholderFactory, BuildingsAreKeptPerColourEachBuiltOnItsFirstRequest)
{
    const auto input = m_factory.GetInputWarehouse({172, 50, 50});

    EXPECT_EQ(m_factory.GetInputWarehouse({172, 50, 50}), input);
    const auto otherColour = m_factory.GetInputWarehouse({172, 50, 51});
    EXPECT_NE(otherColour, input);
    // The first part is the left wall, which carries the building's colour.
    EXPECT_EQ(Fake::Of(otherColour).Parts().front()->Color(), (Common::Rgb{172, 50, 51}));
    // The output warehouse of the same colour is a building of its own.
    const auto output = m_factory.GetOutputWarehouse({172, 50, 50});
    EXPECT_EQ(Fake::Of(output).Name(), "output_warehouse");
    EXPECT_EQ(m_factory.GetOutputWarehouse({172, 50, 50}), output);
    const auto processor = m_factory.GetProcessor({172, 50, 50});
    EXPECT_EQ(Fake::Of(processor).Name(), "processor");
    EXPECT_EQ(m_factory.GetProcessor({172, 50, 50}), processor);

    // Two input warehouses, one per colour. Every repeated request returned the stored building
    // without making another.
    EXPECT_EQ(Named("input_warehouse"), 2);
    EXPECT_EQ(Named("output_warehouse"), 1);
    EXPECT_EQ(Named("processor"), 1);
}

TEST_F(PlaceholderFactory, GreyBlockAndTreeAreBuiltOnceAndUnnamed)
{
    const auto grey = m_factory.GetGreyPlaceholder();
    const auto tree = m_factory.GetTreePlaceholder();

    EXPECT_EQ(m_factory.GetGreyPlaceholder(), grey);
    EXPECT_EQ(m_factory.GetTreePlaceholder(), tree);
    EXPECT_NE(grey, tree);
    EXPECT_EQ(Fake::Of(grey).Name(), std::nullopt);
    EXPECT_EQ(Fake::Of(tree).Name(), std::nullopt);
    // The cached tree is the full trunk plus nine tiers.
    EXPECT_EQ(Fake::Of(tree).Parts().size(), 10u);
}

TEST_F(PlaceholderFactory, IndustryIsANewCompositeOfTwentyNineMovedPartsAtEveryCall)
{
    const auto tree = m_factory.GetTreePlaceholder();
    const auto input = m_factory.GetInputWarehouse({172, 50, 50});

    const auto first = m_factory.GetIndustryPlaceholder();
    const auto second = m_factory.GetIndustryPlaceholder();

    EXPECT_NE(first, second);
    const auto& industry = Fake::Of(first);
    EXPECT_EQ(industry.Name(), std::nullopt);
    // One tree, three buildings and 5 * 5 zone blocks: 1 + 3 + 25 = 29.
    ASSERT_EQ(industry.Parts().size(), 29u);
    auto lastCalls = [&](std::size_t part) {
        const auto& calls = industry.Parts()[part]->Calls();
        return std::vector<std::string>(calls.end() - 2, calls.end());
    };
    EXPECT_EQ(industry.Parts()[0]->Parts().size(), 10u) << "the tree";
    EXPECT_THAT(lastCalls(0), ElementsAre("TranslateAll (0, 0, 4)", "ApplyAll"));
    EXPECT_EQ(industry.Parts()[1]->Name(), "input_warehouse");
    EXPECT_EQ(industry.Parts()[1]->Parts().front()->Color(), (Common::Rgb{172, 50, 50}));
    EXPECT_THAT(lastCalls(1), ElementsAre("TranslateAll (0, 0, 1)", "ApplyAll"));
    EXPECT_EQ(industry.Parts()[2]->Name(), "output_warehouse");
    // The output warehouse and the processor use their own fixed colours here, not the input
    // warehouse's.
    EXPECT_EQ(industry.Parts()[2]->Parts().front()->Color(), (Common::Rgb{172, 55, 55}));
    EXPECT_THAT(lastCalls(2), ElementsAre("TranslateAll (0, 0, 2)", "ApplyAll"));
    EXPECT_EQ(industry.Parts()[3]->Name(), "processor");
    EXPECT_EQ(industry.Parts()[3]->Parts().front()->Color(), (Common::Rgb{175, 52, 52}));
    EXPECT_THAT(lastCalls(3), ElementsAre("ScaleAll (0.0625, 0.0625, 0.0625)", "ApplyAll")) << "left where it was built";

    const char* zonings[] = {"Rural", "Residential", "Industrial", "Commercial", "Business"};
    const char* levels[] = {"Minor", "Small", "Medium", "Large", "Major"};
    for (std::size_t zoning = 0; zoning < 5; ++zoning)
    {
        for (std::size_t level = 0; level < 5; ++level)
        {
            // Blocks follow in zoning order, then level order. For example, Industrial (2) at
            // Large (3) is part 4 + 10 + 3 = 17, moved to (3, 0, 3).
            const std::size_t part = 4 + zoning * 5 + level;
            EXPECT_EQ(industry.Parts()[part]->Name(),
                      std::string("Placeholder/") + zonings[zoning] + "/" + levels[level]);
            EXPECT_THAT(lastCalls(part), ElementsAre("TranslateAll (" + std::to_string(zoning + 1) + ", 0, " +
                                                         std::to_string(level) + ")",
                                                     "ApplyAll"));
        }
    }

    // Nothing was taken from the caches or put into them.
    EXPECT_EQ(m_factory.GetTreePlaceholder(), tree);
    // The composite's parts are fresh builds: none of them is a cached mesh, and the caches still
    // hold their earlier entries.
    EXPECT_EQ(m_factory.GetInputWarehouse({172, 50, 50}), input);
    for (const auto& part : industry.Parts())
    {
        EXPECT_NE(part, tree);
        EXPECT_NE(part, input);
    }
    const auto block = m_factory.GetZonePlaceholder(Zoning::Rural, SizeLevel::Minor);
    EXPECT_THAT(industry.Parts(), testing::Not(Contains(block)));
    // The output warehouse in the colour the industry used is still built separately on request.
    EXPECT_NE(m_factory.GetOutputWarehouse({172, 55, 55}), industry.Parts()[2]);
}

TEST_F(PlaceholderFactory, ARequestWithoutPrimitivesFailsAndTheNextOneBuildsTheSlot)
{
    // Unregistering the fake makes every PrimitivesFactory() lookup throw.
    m_primitives.reset();

    EXPECT_THROW(m_factory.GetInputWarehouse({1, 2, 3}), Vyko::MissingInstance);
    EXPECT_THROW(m_factory.GetZonePlaceholder(Zoning::Rural, SizeLevel::Minor), Vyko::MissingInstance);
    EXPECT_THROW(m_factory.GetTreePlaceholder(), Vyko::MissingInstance);

    m_primitives.emplace();
    // The failed attempt stored no mesh, so this request builds the input warehouse now and keeps
    // it for later calls.
    const auto input = m_factory.GetInputWarehouse({1, 2, 3});
    EXPECT_EQ(Fake::Of(input).Name(), "input_warehouse");
    EXPECT_EQ(m_factory.GetInputWarehouse({1, 2, 3}), input);
    EXPECT_EQ(Fake::Of(m_factory.GetZonePlaceholder(Zoning::Rural, SizeLevel::Minor)).Name(),
              "Placeholder/Rural/Minor");
    EXPECT_EQ(Fake::Of(m_factory.GetTreePlaceholder()).Parts().size(), 10u);
}
} // namespace
