// The file round trips over the real services: what they write, and what they leave alone when
// the result folder or an input image is missing.
#include "FileServices.h"

#include "entry/SelfcheckState.h"
#include "files/FileTests.h"

#include <layerbook/VoxelFile.h>
#include <layerbook/VoxelFileError.h>
#include <artkit/PixelArray.h>
#include <toolbelt/SharedPath.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace
{
using SelfcheckTest::FileServices;

TEST_F(FileServices, TheRoundTripsWriteTheNineFilesInOrderAndEachCopyEqualsItsFirst)
{
    Selfcheck::RunFileTests();

    auto previous = std::filesystem::file_time_type::min();
    for (const std::string& file : Selfcheck::FileTestOutputs())
    {
        ASSERT_TRUE(m_installation.Exists(file)) << file;
        const auto written = std::filesystem::last_write_time(m_installation / file);
        EXPECT_GE(written, previous) << file << " was written before the file listed ahead of it";
        previous = written;
    }
    EXPECT_FALSE(ReadFile("content/ut_result/test_file.lum_vxl").empty());
    EXPECT_EQ(ReadFile("content/ut_result/test_file.lum_vxl"), ReadFile("content/ut_result/test_file_copy.lum_vxl"));
    EXPECT_FALSE(ReadFile("content/ut_result/model_file.lum_brk").empty());
    EXPECT_EQ(ReadFile("content/ut_result/model_file.lum_brk"), ReadFile("content/ut_result/model_file_2.lum_brk"));
    const auto atlas = m_tools->LoadPixelArray("content/ut_result/atlast_test.png");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSize(), (Tools::PixelSize{651, 313}));
    EXPECT_NE(Selfcheck::State().voxels, nullptr);
    EXPECT_NE(Selfcheck::State().atlas, nullptr);
}

// Later draws that land on a taken position leave it as the first draw coloured it.
TEST_F(FileServices, TheGeneratedVoxelsReadBackFromTheirFile)
{
    Selfcheck::RunFileTests();

    const auto readBack = m_voxelFile->ReadVoxelFile(Vyko::SharedPath::NewWrapped("content/ut_result/test_file.lum_vxl"));
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->Count(), 449u);
    EXPECT_EQ(readBack->ColorAt({6, 5, 1}), (Common::Rgb{2, 1, 2}));
    EXPECT_EQ(readBack->ColorAt({29, 13, 3}), (Common::Rgb{0, 2, 0}));
}

TEST_F(FileServices, WithoutTheResultFolderNothingIsWritten)
{
    std::filesystem::remove_all(m_installation / "content/ut_result");
    std::map<std::filesystem::path, std::uintmax_t> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_installation.Root()))
    {
        before[entry.path()] = entry.is_regular_file() ? entry.file_size() : 0;
    }

    EXPECT_NO_THROW(Selfcheck::RunFileTests());

    std::map<std::filesystem::path, std::uintmax_t> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_installation.Root()))
    {
        after[entry.path()] = entry.is_regular_file() ? entry.file_size() : 0;
    }
    EXPECT_EQ(after, before);
}

TEST_F(FileServices, WithoutTheEngineImageTheRoundTripsEndAtTheImage)
{
    std::filesystem::remove(m_installation / "content/textures/single_loco.png");

    try
    {
        Selfcheck::RunFileTests();
        ADD_FAILURE() << "no VoxelFileError";
    }
    catch (const Voxels::VoxelFileError& error)
    {
        EXPECT_EQ(error.Message(), "File content/textures/single_loco.png not found.");
    }
    EXPECT_TRUE(m_installation.Exists("content/ut_result/test_file_copy.lum_vxl"));
    EXPECT_FALSE(m_installation.Exists("content/ut_result/single_loco.lum_vxl"));
    EXPECT_FALSE(m_installation.Exists("content/ut_result/model_file.lum_brk"));
}

TEST(AtlasImages, TheHundredKeysTakeTheGroupSingleCursorAndCheckImagesInTheirShares)
{
    std::map<Selfcheck::AtlasImage, int> taken;
    for (int index = 0; index < 100; ++index)
    {
        ++taken[Selfcheck::AtlasImageFor(index)];
    }
    EXPECT_EQ(Selfcheck::AtlasImageFor(0), Selfcheck::AtlasImage::Group);
    EXPECT_EQ(taken[Selfcheck::AtlasImage::Group], 34);
    EXPECT_EQ(taken[Selfcheck::AtlasImage::Single], 13);
    EXPECT_EQ(taken[Selfcheck::AtlasImage::Cursor], 8);
    EXPECT_EQ(taken[Selfcheck::AtlasImage::Check], 45);
}
} // namespace
