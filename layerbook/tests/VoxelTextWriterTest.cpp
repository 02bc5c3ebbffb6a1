/*
 * Checks the voxel text writer three ways: against exact expected bytes, against its own reader in
 * a write, read and write again round trip, and on failing paths. The failing paths are a file
 * name that is not UTF-8, a missing folder and a size limit that stops the write partway. The
 * fixture registers a fake message log and gives each test an empty temporary folder, so a test
 * can read back what was written and see what was logged. A successful write is expected to log
 * nothing.
 */
#include "VoxelTesting.h"
#include "VoxelText.h"

#include <testsupport/ChildProcess.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace Voxels
{
namespace
{
using Testing::Contents;
using Testing::ContainerOf;
using Testing::ContentsOf;

class VoxelFileWriting : public testing::Test
{
protected:
    // Every file a test names lands in that test's temporary folder, wrapped the way the writer
    // and reader take paths.
    Vyko::SharedPath PathOf(const std::string& name) const { return Vyko::SharedPath::NewWrapped(m_folder / name); }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};

struct Layout
{
    std::string name;
    Contents voxels;
    std::string text;

    // Prints only the name, so a failing case is reported by its name and not by its contents.
    friend void PrintTo(const Layout& layout, std::ostream* stream) { *stream << layout.name; }
};

class WrittenLayout : public VoxelFileWriting, public testing::WithParamInterface<Layout>
{
};

TEST_P(WrittenLayout, IsTheFormatByteForByte)
{
    ASSERT_TRUE(WriteVoxelTextFile(*ContainerOf(GetParam().voxels), PathOf("layout.lum_vxl")));
    EXPECT_EQ(m_folder.ReadFile("layout.lum_vxl"), GetParam().text);
    EXPECT_TRUE(m_log->Lines().empty());
}

// In SmallContainer the writer goes by layer (z), then row (y), then x, and numbers colours in
// that order, not list order: layer 0 row 0 x 1 gives {255,0,16} index 0, layer 0 row 2 x 0 gives
// {0,171,9} index 1, x 1f reuses 0, and layer ab gives {1,2,3} index 2. Numbers are lower-case hex
// without leading zeros, so 16 is 10 and 171 is ab.
INSTANTIATE_TEST_SUITE_P(VoxelText, WrittenLayout,
                         testing::Values(Layout{"Empty", {}, "voxels version 1\ncolors\ncolors_end\nvoxels_end\n"},
                                         // Colours numbered by first use; empty layers and rows left out.
                                         Layout{"SmallContainer",
                                                {{{0, 0, 0xab}, {1, 2, 3}},
                                                 {{0x1f, 2, 0}, {255, 0, 16}},
                                                 {{0, 2, 0}, {0, 171, 9}},
                                                 {{1, 0, 0}, {255, 0, 16}}},
                                                "voxels version 1\n"
                                                "colors\n"
                                                "\tff 0 10\n"
                                                "\t0 ab 9\n"
                                                "\t1 2 3\n"
                                                "colors_end\n"
                                                "layer 0\n"
                                                "\trow 0\n"
                                                "\t\t1 0\n"
                                                "\trow_end\n"
                                                "\trow 2\n"
                                                "\t\t0 1\n"
                                                "\t\t1f 0\n"
                                                "\trow_end\n"
                                                "layer_end\n"
                                                "layer ab\n"
                                                "\trow 0\n"
                                                "\t\t0 2\n"
                                                "\trow_end\n"
                                                "layer_end\n"
                                                "voxels_end\n"}),
                         [](const auto& info) { return info.param.name; });

// 300 colours, so that indices run past ff; neighbouring layers with voxels in the same row.
Contents ManyColours()
{
    Contents voxels;
    for (int i = 0; i < 300; ++i)
    {
        // Voxel i sits in row 5 at x equal to its low byte and in layer i / 256, so 0 to 255 fill
        // layer 0 and 256 to 299 take x 0 to 2b of layer 1; its colour {low byte, i >> 8, 7}
        // differs for each i.
        voxels.push_back({{static_cast<std::uint8_t>(i), 5, static_cast<std::uint8_t>(i / 256)},
                          {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7}});
    }
    // This black voxel comes last in written order, and since no other colour has a blue of 0, it
    // adds one colour after the 300.
    voxels.push_back({{255, 255, 255}, {0, 0, 0}});
    return voxels;
}

TEST_F(VoxelFileWriting, WrittenFilesReadBackAndWriteAgainTheSame)
{
    const auto original = ContainerOf(ManyColours());
    ASSERT_TRUE(WriteVoxelTextFile(*original, PathOf("first.lum_vxl")));

    const auto read = ReadVoxelTextFile(PathOf("first.lum_vxl"));
    EXPECT_EQ(ContentsOf(*read), ContentsOf(*original));
    ASSERT_TRUE(WriteVoxelTextFile(*read, PathOf("second.lum_vxl")));
    // The second write must match byte for byte, which holds only if the read container gives the
    // same order and colours as the original.
    EXPECT_EQ(m_folder.ReadFile("second.lum_vxl"), m_folder.ReadFile("first.lum_vxl"));
    // The colour of the voxel at x = 12b is the 300th, written with all of its digits.
    EXPECT_NE(m_folder.ReadFile("first.lum_vxl").find("\n\t\t2b 12b\n"), std::string::npos);
}

TEST_F(VoxelFileWriting, AFileNameThatIsNoUtf8IsWrittenAndNamedAsItIs)
{
    // The name's bytes are not valid UTF-8; the file must still be written and read back under
    // exactly that name.
    const std::string name = "v\xe9\xff.lum_vxl";
    const auto container = ContainerOf({{{1, 2, 3}, {4, 5, 6}}});
    ASSERT_TRUE(WriteVoxelTextFile(*container, PathOf(name)));
    EXPECT_EQ(ContentsOf(*ReadVoxelTextFile(PathOf(name))), ContentsOf(*container));

    const auto unwritable = Vyko::SharedPath::NewWrapped(m_folder / "missing\xfe" / name);
    EXPECT_FALSE(WriteVoxelTextFile(*container, unwritable));
    ASSERT_FALSE(m_log->Errors().empty());
    EXPECT_EQ(m_log->Errors().front(), "Failed to save file " + unwritable.String());
    // The failed write leaves no folder behind, so the writer does not make missing folders.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing\xfe"));
}

TEST_F(VoxelFileWriting, AWriteFailingMidwayLeavesTheOldFileAndNothingElse)
{
    m_folder.WriteFile("kept.lum_vxl", "the old file");
    const auto container = ContainerOf(ManyColours());
    const auto path = PathOf("kept.lum_vxl");

    // The ManyColours file is far over 1000 bytes, since its colour table alone holds 301 lines of
    // at least seven bytes each. The checks run inside the callable and come back as one bool, so
    // they are made while the limit holds.
    EXPECT_TRUE(::Test::WithFileSizeLimit(1000, [&] {
        const bool failed = !WriteVoxelTextFile(*container, path);
        const auto errors = m_log->Errors();
        // Exactly two errors: the save failure naming the path, then a line holding the system's
        // reason.
        return failed && errors.size() == 2 && errors[0] == "Failed to save file " + path.String() &&
               errors[1].find("File too large") != std::string::npos;
    }));

    // The old content survives and the folder holds exactly one entry, so no partial or temporary
    // file is left.
    EXPECT_EQ(m_folder.ReadFile("kept.lum_vxl"), "the old file");
    const std::filesystem::directory_iterator entries(m_folder.Root());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}
} // namespace
} // namespace Voxels
