/*
 * Tests the in-memory voxel container on several points. SetColor on one position, SetColor on a
 * list and Insert never recolour an occupied position, and ColorAt cannot tell black from empty
 * while Count can. Walking and listing follow layer, then row, then x. Extents stays the true
 * bounding box after it has been asked for and the container changes, and throws once no voxel is
 * left. ConformToPalette keeps exact colours, breaks ties by the palette's own ordering and leaves
 * the box alone. Parameterised suites run one body over several fill operations or several extents
 * changes.
 */
#include "PaletteImpl.h"
#include "VoxelTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Voxels
{
namespace
{
using Testing::Contents;
using Testing::ContentsOf;
using Fill = std::function<void(IVoxelsContainer&, const Position&, const Common::Rgb&)>;

struct FillCase
{
    std::string name;
    Fill fill;

    friend void PrintTo(const FillCase& example, std::ostream* stream) { *stream << example.name; }
};

const Common::Rgb red{200, 0, 0};
const Common::Rgb blue{0, 0, 200};

class FillingOperation : public testing::TestWithParam<FillCase>
{
};

TEST_P(FillingOperation, FillsAnEmptyPositionButNeverRecoloursAnOccupiedOne)
{
    VoxelsContainerImpl container;
    const Position position{3, 4, 5};
    GetParam().fill(container, position, red);
    EXPECT_EQ(container.ColorAt(position), red);

    // A second fill, even in another colour, leaves red in place and still one voxel.
    GetParam().fill(container, position, blue);
    EXPECT_EQ(container.ColorAt(position), red);
    EXPECT_EQ(container.Count(), 1u);

    // Only after Remove does the position take a new colour.
    container.Remove(position);
    GetParam().fill(container, position, blue);
    EXPECT_EQ(container.ColorAt(position), blue);
}

INSTANTIATE_TEST_SUITE_P(
    Container, FillingOperation,
    testing::Values(
        FillCase{"SetColorOfOnePosition", [](IVoxelsContainer& c, const Position& p, const Common::Rgb& color) { c.SetColor(p, color); }},
        FillCase{"SetColorOfAList",
                 [](IVoxelsContainer& c, const Position& p, const Common::Rgb& color) {
                     // The list names the position twice, yet the container still counts a single
                     // voxel.
                     c.SetColor(std::vector<Position>{p, p}, color);
                 }},
        FillCase{"Insert", [](IVoxelsContainer& c, const Position& p, const Common::Rgb& color) { c.Insert({p, color}); }}),
    [](const auto& info) { return info.param.name; });

TEST(Container, ABlackVoxelAndAnEmptyPositionReadAlikeAndCountApart)
{
    VoxelsContainerImpl container;
    container.SetColor(Position{1, 1, 1}, Common::Rgb{0, 0, 0});

    EXPECT_EQ(container.ColorAt({1, 1, 1}), (Common::Rgb{0, 0, 0}));
    // An empty position also reads as black, so only Count tells the two apart.
    EXPECT_EQ(container.ColorAt({2, 2, 2}), (Common::Rgb{0, 0, 0}));
    EXPECT_EQ(container.Count(), 1u);
}

TEST(Container, WalksAndListsVoxelsByLayerThenRowThenX)
{
    VoxelsContainerImpl container;
    // Inserted against the order on every axis; the x of 255 must not outrank a higher row.
    container.SetColor(std::vector<Position>{{0, 0, 2}, {0, 1, 1}, {255, 0, 1}, {1, 0, 1}}, red);
    container.SetColor(Position{9, 9, 0}, blue);

    // Layer z 0 comes first, then z 1 with row 0 (x 1 before x 255) ahead of row 1, then z 2.
    const Contents expected{
        {{9, 9, 0}, blue}, {{1, 0, 1}, red}, {{255, 0, 1}, red}, {{0, 1, 1}, red}, {{0, 0, 2}, red}};
    EXPECT_EQ(ContentsOf(container), expected);
    EXPECT_EQ(container.PositionsOfColor(red), (std::vector<Position>{{1, 0, 1}, {255, 0, 1}, {0, 1, 1}, {0, 0, 2}}));
    // A colour that differs from red only in its last component matches no voxel.
    EXPECT_TRUE(container.PositionsOfColor(Common::Rgb{200, 0, 1}).empty());
}

struct ExtentsCase
{
    std::string name;
    std::function<void(IVoxelsContainer&)> change;
    std::optional<VoxelBox> expected;

    friend void PrintTo(const ExtentsCase& example, std::ostream* stream) { *stream << example.name; }
};

class Extents : public testing::TestWithParam<ExtentsCase>
{
};

// Each case asks first, so that a kept box is there to go stale, then changes and asks again.
TEST_P(Extents, AreAlwaysTheBoxOfTheVoxelsPresent)
{
    VoxelsContainerImpl container;
    container.SetColor(std::vector<Position>{{2, 3, 4}, {6, 5, 4}, {4, 7, 8}}, red);
    // Per axis over the three positions: x 2 to 6, y 3 to 7, z 4 to 8.
    ASSERT_EQ(container.Extents(), (VoxelBox{{2, 3, 4}, {6, 7, 8}}));

    GetParam().change(container);

    if (GetParam().expected)
    {
        EXPECT_EQ(container.Extents(), *GetParam().expected);
    }
    else
    {
        // With no voxels left, Extents throws bad_optional_access, as taking the value of an empty
        // optional does.
        EXPECT_THROW(container.Extents(), std::bad_optional_access);
    }
}

// {0,9,255} lowers min x to 0 and raises max y to 9 and max z to 255. Removing {6,5,4}, the only
// voxel with x 6, drops max x to 4, while {2,3,4} keeps min z at 4.
INSTANTIATE_TEST_SUITE_P(
    Container, Extents,
    testing::Values(
        ExtentsCase{"GrowWithAVoxelOutside", [](IVoxelsContainer& c) { c.Insert({{0, 9, 255}, red}); }, VoxelBox{{0, 3, 4}, {6, 9, 255}}},
        ExtentsCase{"StayWithAVoxelInside", [](IVoxelsContainer& c) { c.Insert({{3, 4, 5}, red}); }, VoxelBox{{2, 3, 4}, {6, 7, 8}}},
        ExtentsCase{"ShrinkWhenTheOnlyVoxelAtTheMaximumXGoes", [](IVoxelsContainer& c) { c.Remove({6, 5, 4}); },
                    VoxelBox{{2, 3, 4}, {4, 7, 8}}},
        ExtentsCase{"ShrinkBackWhenAVoxelOutsideComesAndGoes",
                    [](IVoxelsContainer& c) {
                        c.Insert({{1, 1, 1}, red});
                        // Asking while {1,1,1} is present makes the kept box include it, so the
                        // removal must shrink it back to {2,3,4}.
                        c.Extents();
                        c.Remove({1, 1, 1});
                    },
                    VoxelBox{{2, 3, 4}, {6, 7, 8}}},
        ExtentsCase{"StayWhenAVoxelAtTheMaximumRemains",
                    [](IVoxelsContainer& c) {
                        // {6,6,6} keeps max x at 6 once {6,5,4} goes, and its y and z lie inside
                        // the box.
                        c.Insert({{6, 6, 6}, red});
                        c.Remove({6, 5, 4});
                    },
                    VoxelBox{{2, 3, 4}, {6, 7, 8}}},
        ExtentsCase{"StayWhenAnEmptyPositionIsRemoved", [](IVoxelsContainer& c) { c.Remove({255, 255, 255}); },
                    VoxelBox{{2, 3, 4}, {6, 7, 8}}},
        ExtentsCase{"RaiseOnceTheLastVoxelIsGone",
                    [](IVoxelsContainer& c) {
                        c.Remove({2, 3, 4});
                        c.Remove({6, 5, 4});
                        c.Remove({4, 7, 8});
                    },
                    std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(Container, ExtentsOfANewContainerRaise)
{
    VoxelsContainerImpl container;
    EXPECT_THROW(container.Extents(), std::bad_optional_access);
}

// Gives the colours, in order, to SetRamp under 0 on a new palette.
boost::intrusive_ptr<Tools::IPalette> PaletteOf(std::vector<Tools::Color> colors)
{
    boost::intrusive_ptr<Tools::IPalette> palette(new Tools::PaletteImpl());
    palette->SetRamp({0, std::move(colors)});
    return palette;
}

TEST(Container, ConformingKeepsExactColoursAndTakesTheIndexsFirstOfEquallyNearOnes)
{
    VoxelsContainerImpl container;
    container.SetColor(Position{0, 0, 0}, Common::Rgb{10, 20, 30});
    // {100,100,100} lies 10 from both palette greys; the index lists the lower red first, though
    // the palette holds it second.
    container.SetColor(Position{1, 0, 0}, Common::Rgb{100, 100, 100});
    container.SetColor(Position{2, 0, 0}, Common::Rgb{250, 0, 0});
    // Asked before conforming so that a kept box exists; the final check shows it is still right
    // after the colours change.
    container.Extents();

    // {10,20,30} matches its entry exactly and stays, though that entry's fourth value is 0 where
    // the others have 255. {250,0,0} goes to {255,0,0}, 5 away in red.
    container.ConformToPalette(*PaletteOf({{110, 100, 100, 255}, {10, 20, 30, 0}, {90, 100, 100, 255}, {255, 0, 0, 255}}));

    const Contents expected{
        {{0, 0, 0}, {10, 20, 30}}, {{1, 0, 0}, {90, 100, 100}}, {{2, 0, 0}, {255, 0, 0}}};
    EXPECT_EQ(ContentsOf(container), expected);
    EXPECT_EQ(container.Extents(), (VoxelBox{{0, 0, 0}, {2, 0, 0}}));
}

TEST(Container, ConformingToAPaletteWithoutColoursChangesNothing)
{
    VoxelsContainerImpl container;
    container.SetColor(Position{7, 8, 9}, Common::Rgb{1, 2, 3});

    // With no palette colours there is nothing to move towards, so {1,2,3} stays as it was.
    container.ConformToPalette(*PaletteOf({}));

    EXPECT_EQ(ContentsOf(container), (Contents{{{7, 8, 9}, {1, 2, 3}}}));
}
} // namespace
} // namespace Voxels
