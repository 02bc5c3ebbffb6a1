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
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{
using SelfcheckTest::FileServices;

// The files of a folder in the order the kernel saw each first finished: closed after writing, or
// renamed into the folder. File times cannot tell writes apart that come within the clock's tick.
class WriteOrder
{
public:
    // The queue is non-blocking, so reading it once drained returns at once instead of waiting.
    // Close-on-exec keeps it out of child processes.
    explicit WriteOrder(const std::filesystem::path& folder) : m_queue(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // If the watch cannot be added, the queue is closed and marked -1, so Watching reports
        // false and the destructor has nothing to close.
        if (m_queue >= 0 && inotify_add_watch(m_queue, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
        {
            close(m_queue);
            m_queue = -1;
        }
    }
    ~WriteOrder()
    {
        if (m_queue >= 0)
        {
            close(m_queue);
        }
    }
    // Copying is refused because two copies would close the same descriptor twice.
    WriteOrder(const WriteOrder&) = delete;
    WriteOrder& operator=(const WriteOrder&) = delete;

    bool Watching() const { return m_queue >= 0; }

    // Each name once, at its first finish; reading empties the queue.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // Aligned for inotify_event so the records land on a suitable boundary; one read can
        // return many records.
        alignas(inotify_event) char buffer[64 * 1024];
        // Reads until read returns 0 or -1; on the non-blocking queue, -1 with nothing left ends
        // the loop.
        for (ssize_t length = 0; (length = read(m_queue, buffer, sizeof buffer)) > 0;)
        {
            for (const char* at = buffer; at < buffer + length;)
            {
                inotify_event event{};
                // Copies the header out rather than casting, since records follow one another at
                // byte offsets.
                std::memcpy(&event, at, sizeof event);
                // An overflow means events were lost, so the recorded order may be incomplete.
                if ((event.mask & IN_Q_OVERFLOW) != 0)
                {
                    ADD_FAILURE() << "The queue of file events overflowed.";
                }
                if (event.len > 0)
                {
                    // The name follows the header and is null-terminated within len, which
                    // includes padding.
                    const std::string name(at + sizeof event);
                    if (std::find(names.begin(), names.end(), name) == names.end())
                    {
                        names.push_back(name);
                    }
                }
                // Each record is its header plus len name bytes, so stepping by both lands on the
                // next record.
                at += sizeof event + event.len;
            }
        }
        return names;
    }

private:
    // The inotify descriptor, or -1 when none could be set up.
    int m_queue;
};

TEST_F(FileServices, TheRoundTripsWriteTheNineFilesInOrderAndEachCopyEqualsItsFirst)
{
    // The watch is placed before the run so every write in the result folder is seen.
    WriteOrder writes(m_installation / "content/ut_result");
    ASSERT_TRUE(writes.Watching());

    Selfcheck::RunFileTests();

    std::vector<std::string> listed;
    for (const std::string& file : Selfcheck::FileTestOutputs())
    {
        ASSERT_TRUE(m_installation.Exists(file)) << file;
        listed.push_back(std::filesystem::path(file).filename().string());
    }
    std::vector<std::string> written = writes.Names();
    // Names written in the folder but not among the listed outputs are dropped before the order is
    // compared.
    std::erase_if(written, [&](const std::string& name) { return std::find(listed.begin(), listed.end(), name) == listed.end(); });
    // The listed outputs must have finished in the order FileTestOutputs gives them.
    EXPECT_EQ(written, listed);
    EXPECT_FALSE(m_installation.ReadFile("content/ut_result/test_file.lum_vxl").empty());
    EXPECT_EQ(m_installation.ReadFile("content/ut_result/test_file.lum_vxl"),
              m_installation.ReadFile("content/ut_result/test_file_copy.lum_vxl"));
    EXPECT_FALSE(m_installation.ReadFile("content/ut_result/model_file.lum_brk").empty());
    EXPECT_EQ(m_installation.ReadFile("content/ut_result/model_file.lum_brk"),
              m_installation.ReadFile("content/ut_result/model_file_2.lum_brk"));
    const auto atlas = m_tools->LoadPixelArray("content/ut_result/atlast_test.png");
    ASSERT_NE(atlas, nullptr);
    // The atlas image must load back at 651 by 313 pixels.
    EXPECT_EQ(atlas->GetSize(), (Tools::PixelSize{651, 313}));
    // The shared state keeps the voxels and the atlas after the run.
    EXPECT_NE(Selfcheck::State().voxels, nullptr);
    EXPECT_NE(Selfcheck::State().atlas, nullptr);
}

// Later draws that land on a taken position leave it as the first draw coloured it.
TEST_F(FileServices, TheGeneratedVoxelsReadBackFromTheirFile)
{
    Selfcheck::RunFileTests();

    const auto readBack = m_voxelFile->ReadVoxelFile(Vyko::SharedPath::NewWrapped("content/ut_result/test_file.lum_vxl"));
    ASSERT_NE(readBack, nullptr);
    // The file must hold 449 voxels, with the given colours at two positions.
    EXPECT_EQ(readBack->Count(), 449u);
    EXPECT_EQ(readBack->ColorAt({6, 5, 1}), (Common::Rgb{2, 1, 2}));
    EXPECT_EQ(readBack->ColorAt({29, 13, 3}), (Common::Rgb{0, 2, 0}));
}

TEST_F(FileServices, WithoutTheResultFolderNothingIsWritten)
{
    std::filesystem::remove_all(m_installation / "content/ut_result");
    // Takes a snapshot of every path under the installation, with file sizes and 0 for other
    // entries, after the folder is gone.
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
    // Equal maps mean no path was added or removed and no file changed size.
    EXPECT_EQ(after, before);
}

TEST_F(FileServices, WithoutTheEngineImageTheRoundTripsEndAtTheImage)
{
    std::filesystem::remove(m_installation / "content/textures/single_loco.png");

    try
    {
        Selfcheck::RunFileTests();
        // Reached only if the run returned without throwing.
        ADD_FAILURE() << "no VoxelFileError";
    }
    catch (const Voxels::VoxelFileError& error)
    {
        EXPECT_EQ(error.Message(), "File content/textures/single_loco.png not found.");
    }
    // The voxel copy is written before the missing image is needed, so it exists, while the
    // engine-image file and the model file after it do not.
    EXPECT_TRUE(m_installation.Exists("content/ut_result/test_file_copy.lum_vxl"));
    EXPECT_FALSE(m_installation.Exists("content/ut_result/single_loco.lum_vxl"));
    EXPECT_FALSE(m_installation.Exists("content/ut_result/model_file.lum_brk"));
}

TEST(AtlasImages, TheHundredKeysTakeTheGroupSingleCursorAndCheckImagesInTheirShares)
{
    std::map<Selfcheck::AtlasImage, int> taken;
    for (int index = 0; index < 100; ++index)
    {
        // Counts how many of the keys 0 to 99 map to each image.
        ++taken[Selfcheck::AtlasImageFor(index)];
    }
    EXPECT_EQ(Selfcheck::AtlasImageFor(0), Selfcheck::AtlasImage::Group);
    // 34 + 13 + 8 + 45 = 100, so every key maps to one of the four images.
    EXPECT_EQ(taken[Selfcheck::AtlasImage::Group], 34);
    EXPECT_EQ(taken[Selfcheck::AtlasImage::Single], 13);
    EXPECT_EQ(taken[Selfcheck::AtlasImage::Cursor], 8);
    EXPECT_EQ(taken[Selfcheck::AtlasImage::Check], 45);
}
} // namespace
