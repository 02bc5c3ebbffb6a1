/*
 * Checks the image reader and writer against small images written by TestImage. It covers where
 * each opaque pixel lands as a voxel, which alpha counts, that BMP and TGA read like PNG, and
 * which files are refused with which message. The writing tests build containers, write them with
 * WriteContainerImage and read the result back, checking both the image size the writer chose and
 * the voxels. The VoxelImages fixture gives each test an empty temporary folder and a fake message
 * log registered in place of the real one, so the writer's errors can be read from m_log. Failed
 * writes must leave an older file at the same path untouched.
 */
#include "TestImage.h"
#include "VoxelImage.h"
#include "VoxelTesting.h"

#include <testsupport/ChildProcess.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <stb_image.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>

namespace Voxels
{
namespace
{
using Testing::ContainerOf;
using Testing::Contents;
using Testing::ContentsOf;
using Testing::TestImage;

const Common::Rgb red{200, 10, 20};

class VoxelImages : public testing::Test
{
protected:
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    // A read that throws is not caught here, so gtest reports the exception as the test's failure.
    Contents Read(const std::string& name) const { return ContentsOf(*ReadImageVoxels(PathOf(name))); }

    // Gives the reader's message, or "no error" when the read succeeds, so an unexpected success
    // shows in the comparison.
    std::string ErrorOf(const std::string& name) const
    {
        try
        {
            ReadImageVoxels(PathOf(name));
        }
        catch (const VoxelFileError& error)
        {
            return error.Message();
        }
        return "no error";
    }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};

// One image of width by height with a single red pixel at column and row, and the one voxel that
// pixel must become.
struct SliceCase
{
    std::string name;
    int width;
    int height;
    int column;
    int row;
    Position voxel;

    friend void PrintTo(const SliceCase& example, std::ostream* stream) { *stream << example.name; }
};

class ImageSlices : public VoxelImages, public testing::WithParamInterface<SliceCase>
{
};

TEST_P(ImageSlices, PutEachOpaquePixelInItsSlice)
{
    const SliceCase& example = GetParam();
    // The rest of the image must give no voxel, as the single-entry expectation requires.
    TestImage(example.width, example.height).Set(example.column, example.row, red).WritePng(PathOf("slices.png"));

    EXPECT_EQ(Read("slices.png"), (Contents{{example.voxel, red}}));
}

// In a 300 by 200 image the edge is 200, so column 250 is slice 1 at x 50, and row 199 stays y
// 199. A 256 by 1 image has 1-pixel slices, so column 255 is slice 255, the last one allowed.
INSTANTIATE_TEST_SUITE_P(VoxelImage, ImageSlices,
                         testing::Values(SliceCase{"StackedInAHighImage", 16, 64, 3, 20, {3, 4, 1}},
                                         SliceCase{"SideBySideInAWideImage", 64, 16, 20, 3, {4, 3, 1}},
                                         SliceCase{"EdgeOfTheShortSideAbove256Long", 300, 200, 250, 199, {50, 199, 1}},
                                         SliceCase{"TheLast256thSlice", 256, 1, 255, 0, {0, 0, 255}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(VoxelImages, AlphaAboveFiveIsAVoxel)
{
    // Alpha 5 and 0 give nothing and alpha 6 does. The only voxel is therefore column 1, which in
    // a 3 by 1 image of 1-pixel slices is slice 1.
    TestImage(3, 1).Set(0, 0, red, 5).Set(1, 0, red, 6).Set(2, 0, red, 0).WritePng(PathOf("alpha.png"));

    EXPECT_EQ(Read("alpha.png"), (Contents{{{0, 0, 1}, red}}));
}

TEST_F(VoxelImages, OtherFormatsReadLikeThePng)
{
    TestImage image(8, 4);
    // The pixel with alpha 200 still counts, so all three set pixels become voxels.
    image.Set(1, 2, red).Set(7, 3, {1, 2, 3}).Set(4, 0, {255, 255, 255}, 200);
    image.WritePng(PathOf("image.png"));
    image.WriteBmp(PathOf("image.bmp"));
    image.WriteTga(PathOf("image.tga"));

    const Contents png = Read("image.png");
    EXPECT_EQ(png.size(), 3u);
    EXPECT_EQ(Read("image.bmp"), png);
    EXPECT_EQ(Read("image.tga"), png);
}

TEST_F(VoxelImages, WhatIsNoUsableImageIsRefusedWithItsReason)
{
    // 300 by 300 has no side within 256. 1 by 300 and 257 by 1 each have a short side that fits,
    // but they cut into 300 and 257 slices.
    TestImage(300, 300).WritePng(PathOf("square.png"));
    TestImage(1, 300).WritePng(PathOf("thin.png"));
    TestImage(257, 1).WritePng(PathOf("long.png"));
    m_folder.WriteFile("text.png", "no image at all\n");
    ASSERT_EQ(::mkfifo(PathOf("pipe.png").c_str(), 0600), 0);

    EXPECT_EQ(ErrorOf("square.png"), "Image " + PathOf("square.png") + " is too wide or high. One dimension cannot exceed 256 pixels.");
    EXPECT_EQ(ErrorOf("thin.png"), "Image " + PathOf("thin.png") + " has more than 256 slices.");
    EXPECT_EQ(ErrorOf("long.png"), "Image " + PathOf("long.png") + " has more than 256 slices.");
    EXPECT_EQ(ErrorOf("text.png"), "File " + PathOf("text.png") + " not a recognized file.");
    EXPECT_EQ(ErrorOf("missing.png"), "File " + PathOf("missing.png") + " not a recognized file.");
    // A pipe without a writer would block the reading.
    EXPECT_EQ(ErrorOf("pipe.png"), "File " + PathOf("pipe.png") + " not a recognized file.");
    // An empty name resolves to the folder itself, a directory, and the message names it with its
    // trailing slash.
    EXPECT_EQ(ErrorOf(""), "File " + m_folder.Root().string() + "/ not a recognized file.");
}

struct PngSize
{
    int width = 0;
    int height = 0;
    bool operator==(const PngSize&) const = default;
    friend void PrintTo(const PngSize& size, std::ostream* stream) { *stream << size.width << " x " << size.height; }
};

// EXPECT_TRUE records a failure but still returns, leaving 0 by 0 so that the size comparison
// fails as well.
PngSize SizeOf(const std::string& path)
{
    PngSize size;
    int channels = 0;
    EXPECT_TRUE(stbi_info(path.c_str(), &size.width, &size.height, &channels)) << path;
    return size;
}

TEST_F(VoxelImages, AnImageReadAndWrittenKeepsItsLayout)
{
    // The bottom row full, so the edge is the height; the last slice not empty.
    TestImage image(64, 16);
    for (int column = 0; column < 64; ++column)
    {
        image.Set(column, 15, TestImage::ColorAt(column, 15));
    }
    image.Set(63, 0, red);
    image.WritePng(PathOf("strip.png"));
    const auto container = ReadImageVoxels(PathOf("strip.png"));

    ASSERT_TRUE(WriteContainerImage(*container, Vyko::SharedPath::NewWrapped(m_folder / "written.png")));

    // The written image must keep 64 by 16 and give back the same voxels, so the writer has to
    // rebuild the layout the reader used.
    EXPECT_EQ(SizeOf(PathOf("written.png")), (PngSize{64, 16}));
    EXPECT_EQ(Read("written.png"), ContentsOf(*container));
}

struct WrittenCase
{
    std::string name;
    Contents voxels;
    PngSize size;

    friend void PrintTo(const WrittenCase& example, std::ostream* stream) { *stream << example.name; }
};

class WrittenImage : public VoxelImages, public testing::WithParamInterface<WrittenCase>
{
};

// A container built straight from the case's voxels is written. The size the writer chose, the
// voxels read back and an empty log are all checked.
TEST_P(WrittenImage, StartsAtTheOriginAndHoldsEveryVoxel)
{
    const auto container = ContainerOf(GetParam().voxels);

    ASSERT_TRUE(WriteContainerImage(*container, Vyko::SharedPath::NewWrapped(m_folder / "written.png")));

    EXPECT_EQ(SizeOf(PathOf("written.png")), GetParam().size);
    EXPECT_EQ(Read("written.png"), GetParam().voxels);
    EXPECT_TRUE(m_log->Lines().empty());
}

// The image edge is one more than the largest x or y, and the slices, one more than the largest z,
// stand side by side. z up to 2 gives 3 by 1; x up to 9 with z up to 1 gives 2 slices of 10, 20 by
// 10; and {200, 201, 3} gives 4 slices of 202. Empty space near the origin is kept, not cropped.
INSTANTIATE_TEST_SUITE_P(
    VoxelImage, WrittenImage,
    testing::Values(WrittenCase{"AllAtYZeroIsOnePixelHigh", {{{0, 0, 0}, red}, {{0, 0, 2}, {1, 2, 3}}}, {3, 1}},
                    // x beyond the highest row still lies inside its slice.
                    WrittenCase{"XAboveTheHighestY", {{{5, 1, 0}, red}, {{9, 2, 1}, {1, 2, 3}}}, {20, 10}},
                    WrittenCase{"FarFromTheOrigin", {{{200, 201, 3}, red}}, {4 * 202, 202}}),
    [](const auto& info) { return info.param.name; });

TEST_F(VoxelImages, AnEmptyContainerIsNoImage)
{
    m_folder.WriteFile("kept.png", "the old file");

    // Writing nothing fails, logs the failure naming the path, and leaves the older content in
    // place.
    EXPECT_FALSE(WriteContainerImage(*ContainerOf({}), Vyko::SharedPath::NewWrapped(m_folder / "kept.png")));

    EXPECT_EQ(m_folder.ReadFile("kept.png"), "the old file");
    ASSERT_FALSE(m_log->Errors().empty());
    EXPECT_EQ(m_log->Errors().front(), "Failed to save file " + PathOf("kept.png"));
}

TEST_F(VoxelImages, AWriteThatFailsLeavesTheOldFile)
{
    m_folder.WriteFile("kept.png", "the old file");
    // A fully opaque 200 by 200 image gives the writer 40000 voxels to save under the size limit
    // below.
    TestImage image(200, 200);
    image.FillOpaque();
    image.WritePng(PathOf("large.png"));
    const auto container = ReadImageVoxels(PathOf("large.png"));
    const auto path = Vyko::SharedPath::NewWrapped(m_folder / "kept.png");

    // Under the limit of 1000 set by WithFileSizeLimit, the write must return false with exactly
    // two errors logged, the first naming the path.
    EXPECT_TRUE(::Test::WithFileSizeLimit(1000, [&] {
        return !WriteContainerImage(*container, path) && m_log->Errors().size() == 2 &&
               m_log->Errors()[0] == "Failed to save file " + path.String();
    }));
    // A folder that does not exist also makes the write fail.
    EXPECT_FALSE(WriteContainerImage(*container, Vyko::SharedPath::NewWrapped(m_folder / "missing" / "a.png")));

    // The failed write under the limit must have left the old content in place.
    EXPECT_EQ(m_folder.ReadFile("kept.png"), "the old file");
}
} // namespace
} // namespace Voxels
