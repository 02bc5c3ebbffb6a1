// The zone blocks and the grey block, built against the recording primitives factory.
#include "ZoneBlocks.h"

#include <testsupport/FakePrimitives.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using Placeholders::SizeLevel;
using Placeholders::Zoning;
using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;

// The fixture is built anew for each test, and the grey block test expects its only cube to be #1
// in the journal.
class ZoneBlock : public testing::Test
{
protected:
    ::Test::FakePrimitiveMesh& Build(Zoning zoning, SizeLevel level)
    {
        // Builds the zone placeholder for the given level and zoning and returns the factory's
        // recording of that mesh, so a test can read its colour, calls and name.
        return ::Test::FakePrimitiveMesh::Of(Placeholders::BuildZonePlaceholder({level, zoning}));
    }

    ::Test::Registered<Primitives::SPrimitivesFactory, ::Test::FakePrimitivesFactory> m_primitives;
};

struct SequenceCase
{
    Zoning zoning;
    SizeLevel level;
    // The journal numbers keep counting across ClearJournal within one test, so the second case's
    // cube is #2 and the third's is #3.
    std::vector<std::string> journal;
};

TEST_F(ZoneBlock, IsHalvedTurnedColouredMovedStretchedAndNamedInThatOrder)
{
    // Each case checks this order: halve, turn (-0.04 for Minor, 0.04 for Major), set the colour
    // on part -1, lift by 0.5, stretch to 0.9 wide, then shift by 0.05, which centres the 0.9
    // footprint in the unit: 0.05 + 0.9 + 0.05 = 1.
    const SequenceCase cases[] = {
        {Zoning::Rural, SizeLevel::Minor,
         {"#1 = CreateCube", "#1 Scale (0.5, 0.5, 0.5)", "#1 ApplyTransform", "#1 RotateY -0.04",
          "#1 SetColor (9, 32, 12) -1", "#1 Translate (0.5, 0.5, 0.5)", "#1 ApplyTransform",
          "#1 Scale (0.9, 0.125, 0.9)", "#1 ApplyTransform", "#1 Translate (0.05, 0, 0.05)", "#1 ApplyTransform",
          "#1 SetName Placeholder/Rural/Minor"}},
        // Medium is not turned.
        {Zoning::Industrial, SizeLevel::Medium,
         {"#2 = CreateCube", "#2 Scale (0.5, 0.5, 0.5)", "#2 ApplyTransform", "#2 SetColor (142, 93, 15) -1",
          "#2 Translate (0.5, 0.5, 0.5)", "#2 ApplyTransform", "#2 Scale (0.9, 0.8125, 0.9)", "#2 ApplyTransform",
          "#2 Translate (0.05, 0, 0.05)", "#2 ApplyTransform", "#2 SetName Placeholder/Industrial/Medium"}},
        {Zoning::Business, SizeLevel::Major,
         {"#3 = CreateCube", "#3 Scale (0.5, 0.5, 0.5)", "#3 ApplyTransform", "#3 RotateY 0.04",
          "#3 SetColor (138, 171, 227) -1", "#3 Translate (0.5, 0.5, 0.5)", "#3 ApplyTransform",
          "#3 Scale (0.9, 2.625, 0.9)", "#3 ApplyTransform", "#3 Translate (0.05, 0, 0.05)", "#3 ApplyTransform",
          "#3 SetName Placeholder/Business/Major"}},
    };
    for (const auto& example : cases)
    {
        // Clearing between cases keeps each journal to a single build.
        m_primitives->ClearJournal();
        Build(example.zoning, example.level);
        // The last journal entry is the name, which labels the failing case.
        EXPECT_THAT(m_primitives->Journal(), ElementsAreArray(example.journal)) << example.journal.back();
    }
}

struct LookCase
{
    Zoning zoning;
    SizeLevel level;
    Common::Rgb color;
    // Matched as text, in the form the journal prints it.
    const char* verticalScale;
    const char* name;
};

TEST_F(ZoneBlock, TakesColourHeightAndNameFromZoningAndSizeLevel)
{
    // The Rural heights show the size factors: 0.125 at Minor, then 0.1875 (x1.5) at Small, 0.25
    // (x2) at Medium and 0.375 (x3) at Major.
    const LookCase cases[] = {
        {Zoning::Rural, SizeLevel::Minor, {9, 32, 12}, "0.125", "Placeholder/Rural/Minor"},
        {Zoning::Residential, SizeLevel::Minor, {8, 39, 37}, "0.25", "Placeholder/Residential/Minor"},
        {Zoning::Residential, SizeLevel::Small, {16, 79, 75}, "0.375", "Placeholder/Residential/Small"},
        {Zoning::Rural, SizeLevel::Major, {47, 163, 61}, "0.375", "Placeholder/Rural/Major"},
        {Zoning::Industrial, SizeLevel::Large, {189, 124, 20}, "1.015625", "Placeholder/Industrial/Large"},
        {Zoning::Commercial, SizeLevel::Minor, {26, 3, 38}, "0.5625", "Placeholder/Commercial/Minor"},
        {Zoning::Business, SizeLevel::Medium, {82, 102, 136}, "1.75", "Placeholder/Business/Medium"},
        // Any other zoning is Rural.
        {static_cast<Zoning>(7), SizeLevel::Small, {18, 65, 24}, "0.1875", "Placeholder/Rural/Small"},
        {static_cast<Zoning>(-1), SizeLevel::Medium, {28, 97, 36}, "0.25", "Placeholder/Rural/Medium"},
    };
    for (const auto& example : cases)
    {
        // Labels any failed expectation below with the case's name.
        SCOPED_TRACE(example.name);
        const auto& block = Build(example.zoning, example.level);
        EXPECT_EQ(block.Color(), example.color);
        EXPECT_EQ(block.ColorPart(), -1);
        // Only the stretch call is checked here; the order of the other steps is left to the
        // sequence test.
        EXPECT_THAT(block.Calls(), Contains(std::string("Scale (0.9, ") + example.verticalScale + ", 0.9)"));
        EXPECT_EQ(block.Name(), example.name);
    }
}

TEST_F(ZoneBlock, ASizeLevelOutsideTheTableGivesAnUnturnedMinorOfTheZoningsOwnColourAndHeight)
{
    // 5 lies just past the table's entries, alongside the clearly invalid 9 and -1.
    for (const auto level : {static_cast<SizeLevel>(9), static_cast<SizeLevel>(-1), static_cast<SizeLevel>(5)})
    {
        const auto& block = Build(Zoning::Industrial, level);
        EXPECT_EQ(block.Color(), (Common::Rgb{237, 156, 26}));
        // 0.40625 is Industrial's Minor height: the Large case above is 2.5 times it, 1.015625.
        EXPECT_THAT(block.Calls(), Contains("Scale (0.9, 0.40625, 0.9)"));
        // A Minor block from the table is turned (RotateY -0.04 in the sequence test), but this
        // fallback is not.
        EXPECT_THAT(block.Calls(), Not(Contains(testing::StartsWith("RotateY"))));
        EXPECT_EQ(block.Name(), "Placeholder/Industrial/Minor");
    }
}

TEST_F(ZoneBlock, GreyBlockIsStretchedDownwardsAndUnnamed)
{
    const auto& block = ::Test::FakePrimitiveMesh::Of(Placeholders::BuildGreyPlaceholder());

    // Unlike the zone blocks, the translation comes before the stretch, the colour is set last and
    // there is no turn.
    EXPECT_THAT(m_primitives->Journal(),
                ElementsAreArray({"#1 = CreateCube", "#1 Scale (0.5, 0.5, 0.5)", "#1 ApplyTransform",
                                  "#1 Translate (0.5, -8, 0.5)", "#1 ApplyTransform", "#1 Scale (1, 20, 1)",
                                  "#1 ApplyTransform", "#1 SetColor (87, 85, 79) -1"}));
    // The journal has no SetName call, so the name is absent rather than empty.
    EXPECT_EQ(block.Name(), std::nullopt);
}
} // namespace
