/*
 * Exercises the voxel-file service as ManufactureVoxelFile makes it: the factory's single-instance
 * and message-log rules, models built from layer files and from images, and writing then reading
 * back voxel files and images. Each fixture test gets a fresh service over the registered fake
 * log, clock and blueprint. It writes its input into a temporary folder and checks model size,
 * bricks and logged text.
 */
#include "ModelsFromVoxels.h"
#include "VoxelTesting.h"

#include <layerbook/VoxelFile.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Unprivileged.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Voxels
{
namespace
{
using Testing::BricksOf;
using Testing::Cell;
using Testing::ContentsOf;
using Testing::TestImage;

// Through the factory, as the host makes it; each test runs in a process of its own.
class VoxelFileService : public Testing::ModelsFromVoxels
{
protected:
    std::unique_ptr<SVoxelFile> m_service{ManufactureVoxelFile()};
};

TEST(VoxelFileFactory, RefusesASecondInstance)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    // While this instance lives, any further call must raise the application error.
    const std::unique_ptr<SVoxelFile> first(ManufactureVoxelFile());

    ::Test::ExpectApplicationError([] { delete ManufactureVoxelFile(); }, "Second instance of SVoxelFile!");
}

TEST(VoxelFileFactory, NeedsTheMessageLog)
{
    ::Test::ExpectApplicationError([] { delete ManufactureVoxelFile(); }, "Voxel File requires message log");
}

// The first call fails for the missing log yet still takes the single instance, so the next call,
// now with a log, is refused as a second one.
TEST(VoxelFileFactory, ACallRefusedForAMissingLogStillCounts)
{
    ::Test::ExpectApplicationError([] { delete ManufactureVoxelFile(); }, "Voxel File requires message log");
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;

    ::Test::ExpectApplicationError([] { delete ManufactureVoxelFile(); }, "Second instance of SVoxelFile!");
}

TEST_F(VoxelFileService, MakesAModelFromASizeAndAFrontImage)
{
    TestImage image(4, 4);
    image.Set(0, 0, {1, 1, 1}).Set(3, 3, {2, 2, 2}).Set(2, 1, {3, 3, 3});
    image.WritePng(m_folder / "face.png");
    m_folder.WriteFile("model.lum_lyr", "size {4,4,4}\nfront face.png\n");

    const auto model = m_service->NewModelFromLayers("face", m_service->OpenLayerFile(PathOf("model.lum_lyr")));

    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetName(), "face");
    EXPECT_EQ(model->GetSize(), (Cell{4, 4, 4}));
    // Row 0 is the top: pixel (0,0) lands at y 3, (3,3) at y 0 and (2,1) at y 2, all on the front
    // plane z 0.
    EXPECT_EQ(BricksOf(*model), (Testing::PlacedBricks{{{0, 3, 0}, {1, 1, 1}}, {{3, 0, 0}, {2, 2, 2}}, {{2, 2, 0}, {3, 3, 3}}}));
}

TEST_F(VoxelFileService, ALayerFileWithoutASizeGetsTheSizeOfItsFirstImageLayer)
{
    // Two opaque rows at the bottom of a 4 x 4 slice.
    TestImage plate(4, 4);
    for (int column = 0; column < 4; ++column)
    {
        plate.Set(column, 2, TestImage::ColorAt(column, 2)).Set(column, 3, TestImage::ColorAt(column, 3));
    }
    plate.WritePng(m_folder / "plate.png");
    TestImage(2, 2).WritePng(m_folder / "clear.png");
    // The transparent layer makes no model; the rear layer at depth 2 needs 4 x 2 x 3.
    m_folder.WriteFile("model.lum_lyr", "front clear.png\nrear 2 plate.png\nfront 1 plate.png\n");

    const auto model = m_service->NewModelFromLayers("plate", m_service->OpenLayerFile(PathOf("model.lum_lyr")));

    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetSize(), (Cell{4, 2, 3}));
    const auto bricks = BricksOf(*model);
    EXPECT_EQ(bricks.size(), 16u);
    // Rear mirrors x, so image column 0 lands at x 3 on z 0 (3-1-2), while the front layer at
    // depth 1 puts it at x 0, z 1. Row 2, the higher opaque row, is y 1 in both, and each layer
    // gives 8 of the 16 bricks.
    EXPECT_EQ(bricks.at({3, 1, 0}), TestImage::ColorAt(0, 2));
    EXPECT_EQ(bricks.at({0, 1, 1}), TestImage::ColorAt(0, 2));
}

TEST_F(VoxelFileService, NoLayerWithVoxelsMakesNoModel)
{
    TestImage(2, 2).WritePng(m_folder / "clear.png");
    m_folder.WriteFile("sizes.lum_lyr", "size {4,4,4}\nsize {5,5,5}\n");
    m_folder.WriteFile("clear.lum_lyr", "size {4,4,4}\nfront clear.png\n");

    for (const char* name : {"sizes.lum_lyr", "clear.lum_lyr", "missing.lum_lyr"})
    {
        // A file of sizes only, a layer whose image is all transparent, and a missing file each
        // give a null model.
        EXPECT_EQ(m_service->NewModelFromLayers("none", m_service->OpenLayerFile(PathOf(name))), nullptr) << name;
    }
}

TEST_F(VoxelFileService, ASizeHoldsWhenTheImageOfItsLayerCannotBeRead)
{
    TestImage(4, 4).FillOpaque().WritePng(m_folder / "square.png");
    m_folder.WriteFile("text.png", "no image\n");
    m_folder.WriteFile("model.lum_lyr", "size {4,4,4}\nfront square.png\nsize {16,16,16}\nfront text.png\nfront 10 square.png\n");

    const auto model = m_service->NewModelFromLayers("grown", m_service->OpenLayerFile(PathOf("model.lum_lyr")));

    ASSERT_NE(model, nullptr);
    // The 16 size applies though its text.png layer fails, and the later depth-10 layer uses it:
    // 16 bricks at z 0 plus 16 at z 10. The failed image is layer 1, counting the first front
    // layer as 0.
    EXPECT_EQ(model->GetSize(), (Cell{16, 16, 16}));
    const auto bricks = BricksOf(*model);
    EXPECT_EQ(bricks.size(), 32u);
    EXPECT_EQ(bricks.at({0, 3, 10}), TestImage::ColorAt(0, 0));
    EXPECT_EQ(m_log->Errors(), (std::vector<std::string>{"Error reading layer image 1 reason: File " +
                                                         (m_folder / "text.png").string() + " not a recognized file."}));
}

// Sixteen 16 x 16 slices side by side, every pixel opaque.
void WriteSixteenSlices(const std::filesystem::path& path)
{
    TestImage image(256, 16);
    for (int row = 0; row < 16; ++row)
    {
        for (int column = 0; column < 256; ++column)
        {
            // Colours repeat every 16 columns, so each slice carries the same colours.
            image.Set(column, row, TestImage::ColorAt(column % 16, row));
        }
    }
    image.WritePng(path);
}

TEST_F(VoxelFileService, LayersFarBeyondTheBoxDoNotWrapIntoIt)
{
    WriteSixteenSlices(m_folder / "slices.png");
    for (const char* side : {"front", "rear", "left", "right", "bottom", "top"})
    {
        // Depth 65530 is far beyond the 16-deep box; its slices, running to 65545, must not wrap
        // back into small coordinates.
        m_folder.WriteFile("model.lum_lyr", std::string("size {16,16,16}\n") + side + " 65530 slices.png\n");
        const auto model = m_blueprint->NewModel("far", {1, 1, 1});

        m_service->ApplyLayers(model, m_service->OpenLayerFile(PathOf("model.lum_lyr")));

        EXPECT_EQ(model->Bricks().size(), 0u) << side;
    }
}

TEST_F(VoxelFileService, AModelSizedByItsLayerLeavesOutWhatTheLargestSizeCannotHold)
{
    // Slices at depths 65530 to 65545: only the first five fit a depth of 65535.
    WriteSixteenSlices(m_folder / "slices.png");
    m_folder.WriteFile("model.lum_lyr", "front 65530 slices.png\n");

    const auto model = m_service->NewModelFromLayers("deep", m_service->OpenLayerFile(PathOf("model.lum_lyr")));

    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetSize(), (Cell{16, 16, 65535}));
    const auto& bricks = model->Bricks();
    // Each 16 x 16 slice gives 256 bricks, and every brick lies at z 65530 or beyond.
    EXPECT_EQ(bricks.size(), 5u * 256u);
    EXPECT_TRUE(std::all_of(bricks.begin(), bricks.end(), [](const auto& brick) { return brick->GetPosition().m_z >= 65530; }));
}

// The folder would let anyone replace the files; only their own mark keeps them.
TEST_F(VoxelFileService, FilesTheUserMadeReadOnlyAreRefusedAndStay)
{
    const auto container = Testing::ContainerOf({{{0, 0, 0}, {1, 2, 3}}});
    for (const char* name : {"voxels.lum_vxl", "voxels.png"})
    {
        m_folder.WriteFile(name, "old");
        // Each file is made read-only, while the folder is then opened to all users.
        ASSERT_EQ(::chmod((m_folder / name).c_str(), 0444), 0);
    }
    std::filesystem::permissions(m_folder.Root(), std::filesystem::perms::all);
    const auto voxels = PathOf("voxels.lum_vxl");
    const auto image = PathOf("voxels.png");

    // Run as an unprivileged user, both writes must fail and log two lines each, and the files
    // keep their old contents.
    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] {
        return !m_service->WriteVoxelFile(container, voxels) && !m_service->WriteImage(container, image) &&
               m_log->Errors() == std::vector<std::string>{"Failed to save file " + voxels.String(),
                                                           "cannot write " + voxels.String() + ": Permission denied",
                                                           "Failed to save file " + image.String(),
                                                           "cannot write " + image.String() + ": Permission denied"};
    }));
    EXPECT_EQ(m_folder.ReadFile("voxels.lum_vxl"), "old");
    EXPECT_EQ(m_folder.ReadFile("voxels.png"), "old");
}

TEST_F(VoxelFileService, MakesAModelFromAnImageWithItsTopRowOnTop)
{
    TestImage(4, 4).FillOpaque().WritePng(m_folder / "square.png");

    const auto model = m_service->NewModelFromContainer("square", m_service->ReadImage(PathOf("square.png")));

    ASSERT_NE(model, nullptr);
    // An image gives a model one voxel deep, as wide and high as the image.
    EXPECT_EQ(model->GetSize(), (Cell{4, 4, 1}));
    const auto bricks = BricksOf(*model);
    EXPECT_EQ(bricks.size(), 16u);
    for (int column = 0; column < 4; ++column)
    {
        EXPECT_EQ(bricks.at({column, 3, 0}), TestImage::ColorAt(column, 0)) << column;
    }
}

TEST_F(VoxelFileService, AModelFromVoxelsAwayFromTheOriginKeepsEveryVoxel)
{
    // A transparent left column and empty top rows: x keeps its place, y counts from the highest row.
    TestImage image(4, 4);
    for (int row = 2; row < 4; ++row)
    {
        for (int column = 1; column < 4; ++column)
        {
            image.Set(column, row, TestImage::ColorAt(column, row));
        }
    }
    image.WritePng(m_folder / "corner.png");

    const auto model = m_service->NewModelFromContainer("corner", m_service->ReadImage(PathOf("corner.png")));

    ASSERT_NE(model, nullptr);
    // Width stays 4 because x keeps its place even with column 0 empty, while height shrinks to
    // the two filled rows: row 2 lands at y 1, row 3 at y 0.
    EXPECT_EQ(model->GetSize(), (Cell{4, 2, 1}));
    const auto bricks = BricksOf(*model);
    EXPECT_EQ(bricks.size(), 6u);
    EXPECT_EQ(bricks.at({3, 1, 0}), TestImage::ColorAt(3, 2));
    EXPECT_EQ(bricks.at({1, 0, 0}), TestImage::ColorAt(1, 3));
}

TEST_F(VoxelFileService, AMissingFileIsLoggedForVoxelFilesAndRaisedForImages)
{
    const auto missing = PathOf("missing.lum_vxl");

    // ReadVoxelFile logs the reason and gives null. TryReadVoxelFile returns the same reason and
    // logs it too, so there are two errors; ReadImage throws VoxelFileError instead.
    EXPECT_EQ(m_service->ReadVoxelFile(missing), nullptr);
    EXPECT_EQ(m_log->Errors(), (std::vector<std::string>{"File " + missing.String() + " not found."}));
    std::string failure;
    EXPECT_EQ(m_service->TryReadVoxelFile(missing, failure), nullptr);
    EXPECT_EQ(failure, "File " + missing.String() + " not found.") << "the reason that was logged";
    EXPECT_EQ(m_log->Errors().size(), 2u);

    try
    {
        m_service->ReadImage(PathOf("missing.png"));
        ADD_FAILURE() << "a missing image was read";
    }
    catch (const VoxelFileError& error)
    {
        EXPECT_EQ(error.Message(), "File " + PathOf("missing.png").String() + " not found.");
    }
}

TEST_F(VoxelFileService, NothingToPlaceIsNoModelAndNoImage)
{
    m_folder.WriteFile("empty.lum_vxl", "voxels version 1\ncolors\ncolors_end\nvoxels_end\n");
    TestImage(3, 3).WritePng(m_folder / "clear.png");
    const auto empty = m_service->ReadVoxelFile(PathOf("empty.lum_vxl"));
    const auto clear = m_service->ReadImage(PathOf("clear.png"));
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(clear, nullptr);

    // An empty container, an all-transparent image and a null pointer each give no model; only the
    // first two log a warning.
    EXPECT_EQ(m_service->NewModelFromContainer("empty", empty), nullptr);
    EXPECT_EQ(m_service->NewModelFromContainer("clear", clear), nullptr);
    EXPECT_EQ(m_service->NewModelFromContainer("null", nullptr), nullptr);
    // Writing the clear image fails and leaves no file behind.
    EXPECT_FALSE(m_service->WriteImage(clear, PathOf("clear again.png")));

    EXPECT_EQ(m_log->Warnings(), (std::vector<std::string>{"Model empty not made: no voxels.", "Model clear not made: no voxels."}));
    EXPECT_FALSE(m_folder.Exists("clear again.png"));
}

TEST_F(VoxelFileService, WritesAndReadsBackVoxelFilesAndImages)
{
    const auto container = m_service->NewContainer();
    container->SetColor(Position{1, 2, 3}, Common::Rgb{4, 5, 6});
    container->SetColor(Position{0, 0, 0}, Common::Rgb{7, 8, 9});

    ASSERT_TRUE(m_service->WriteVoxelFile(container, PathOf("written.lum_vxl")));
    ASSERT_TRUE(m_service->WriteImage(container, PathOf("written.png")));

    // Contents are compared after a round trip through each format, so the order of SetColor calls
    // does not matter.
    EXPECT_EQ(ContentsOf(*m_service->ReadVoxelFile(PathOf("written.lum_vxl"))), ContentsOf(*container));
    EXPECT_EQ(ContentsOf(*m_service->ReadImage(PathOf("written.png"))), ContentsOf(*container));
}
} // namespace
} // namespace Voxels
