/*
 * Tests where voxels land: each side's transformer maps a slice point into the model box, and
 * PlaceVoxels, ApplyLayers and ApplyContainer add only voxels inside the box to a model as bricks.
 * Layer files written to the temporary folder drive the placing, and BricksOf gives the result as
 * a position-to-colour map.
 */
#include "ModelsFromVoxels.h"
#include "Transformers.h"
#include "VoxelFileImpl.h"
#include "VoxelTesting.h"

#include <gtest/gtest.h>

namespace Voxels
{
namespace
{
using Testing::BricksOf;
using Testing::Cell;
using Testing::ContainerOf;
using Testing::TestImage;

struct TransformCase
{
    std::string name;
    std::uint32_t side;
    Point expected;

    friend void PrintTo(const TransformCase& example, std::ostream* stream) { *stream << example.name; }
};

class Transformers : public testing::TestWithParam<TransformCase>
{
};

// Every coordinate of size, offset and point differs, so a swapped axis shows.
TEST_P(Transformers, MoveAPointAsTheirSideSays)
{
    // From the expected values, with box {10,20,30}, offset {1,2,3} and point {4,5,6}: front adds
    // the offset, {5,7,9}; rear mirrors x and z, x = 10-1-(4+1) = 4 and z = 30-1-(6+3) = 20; left
    // swaps x and z after the offset, {9,7,5}; right mirrors that x, 10-1-9 = 0; bottom swaps y
    // and z, {5,9,7}; top mirrors that y, 20-1-9 = 10. Any other side value leaves the point
    // unchanged.
    const auto transformer = MakeTransformer(GetParam().side, {10, 20, 30}, {1, 2, 3});
    EXPECT_EQ(transformer->Transform({4, 5, 6}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Voxels, Transformers,
                         testing::Values(TransformCase{"Front", Front, {5, 7, 9}}, TransformCase{"Rear", Rear, {4, 7, 20}},
                                         TransformCase{"Left", Left, {9, 7, 5}}, TransformCase{"Right", Right, {0, 7, 5}},
                                         TransformCase{"Bottom", Bottom, {5, 9, 7}}, TransformCase{"Top", Top, {5, 10, 7}},
                                         TransformCase{"NoSideAfterTop", 6, {4, 5, 6}},
                                         TransformCase{"LargestSide", 0xffffffff, {4, 5, 6}}),
                         [](const auto& info) { return info.param.name; });

class PlacingVoxels : public Testing::ModelsFromVoxels
{
protected:
    // The layer of a 4 x 4 opaque image against a side of a 4 x 4 x 4 model.
    Testing::PlacedBricks PlaceOpaqueSquare(std::uint32_t side, std::int32_t depth)
    {
        TestImage(4, 4).FillOpaque().WritePng(m_folder / "square.png");
        // Only front or rear is written; the size line grows the 1 x 1 x 1 model to 4 x 4 x 4.
        m_folder.WriteFile("layers.lum_lyr", "size {4,4,4}\n" + std::string(side == Rear ? "rear " : "front ") +
                                                 std::to_string(depth) + " square.png\n");
        const auto model = m_blueprint->NewModel("model", {1, 1, 1});
        m_service.ApplyLayers(model, m_service.OpenLayerFile(PathOf("layers.lum_lyr")));
        EXPECT_EQ(model->GetSize(), (Cell{4, 4, 4}));
        return BricksOf(*model);
    }

    VoxelFileImpl m_service;
};

TEST_F(PlacingVoxels, AFrontLayerPutsTheImagesTopRowAtTheTopOfTheFront)
{
    const auto bricks = PlaceOpaqueSquare(Front, 0);

    ASSERT_EQ(bricks.size(), 16u);
    for (int column = 0; column < 4; ++column)
    {
        EXPECT_EQ(bricks.at({column, 3, 0}), TestImage::ColorAt(column, 0)) << column;
    }
}

TEST_F(PlacingVoxels, ARearLayerIsSeenFromBehind)
{
    const auto bricks = PlaceOpaqueSquare(Rear, 0);

    ASSERT_EQ(bricks.size(), 16u);
    for (int row = 0; row < 4; ++row)
    {
        // Seen from behind, image column 0 lands at x 3 on the far plane z 3, and row r lands at y
        // 3 - r.
        EXPECT_EQ(bricks.at({3, 3 - row, 3}), TestImage::ColorAt(0, row)) << row;
    }
}

TEST_F(PlacingVoxels, VoxelsOutsideTheBoxAddNoBricks)
{
    // Depth 4 puts the slice just past the 4-deep box on either side.
    EXPECT_TRUE(PlaceOpaqueSquare(Front, 4).empty());
    EXPECT_TRUE(PlaceOpaqueSquare(Rear, 4).empty());

    // Two slices side by side: the second lies beyond the front at depth 3.
    const auto model = m_blueprint->NewModel("model", {4, 4, 4});
    TestImage(8, 4).FillOpaque().WritePng(m_folder / "wide.png");
    const auto wide = m_service.ReadImage(PathOf("wide.png"));
    // Offset z 3 puts the first slice on the box's last plane, so only its 16 voxels are placed.
    PlaceVoxels(*model, *wide, *MakeTransformer(Front, {4, 4, 4}, {0, 0, 3}));
    EXPECT_EQ(model->Bricks().size(), 16u);
}

TEST_F(PlacingVoxels, AContainerWithoutVoxelsPlacesNothing)
{
    const auto model = m_blueprint->NewModel("model", {4, 4, 4});

    m_service.ApplyContainer(model, ContainerOf({}));
    TestImage(2, 2).WritePng(m_folder / "clear.png");
    m_folder.WriteFile("clear.lum_lyr", "size {5,5,5}\ntop clear.png\n");
    m_service.ApplyLayers(model, m_service.OpenLayerFile(PathOf("clear.lum_lyr")));

    EXPECT_TRUE(model->Bricks().empty());
    // The clear layer adds no bricks, but its size line still grows the model.
    EXPECT_EQ(model->GetSize(), (Cell{5, 5, 5}));
}
} // namespace
} // namespace Voxels
