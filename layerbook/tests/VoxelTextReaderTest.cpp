/*
 * Checks ReadVoxelText and ReadVoxelTextFile against the voxel text format. Its header names the
 * version, its colors block lists hexadecimal colours by index, and its layer, row and voxel lines
 * give z, y, and then x with a colour index. Broken texts must stop with an exact message, mostly
 * naming a line, while accepted variants must give exact contents. The file reader is checked both
 * for files it cannot open and for giving the same contents as reading the text directly.
 */
#include "VoxelTesting.h"
#include "VoxelText.h"

#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace Voxels
{
namespace
{
using Testing::Contents;
using Testing::ContentsOf;

// Returns the thrown message, or "no error" when the text is read, so an accepted text shows in
// the comparison.
std::string ErrorOf(std::string_view text)
{
    try
    {
        ReadVoxelText(text);
    }
    catch (const VoxelFileError& error)
    {
        return error.Message();
    }
    return "no error";
}

// A text the reader must refuse and the exact message it must give.
struct BrokenText
{
    std::string name;
    std::string text;
    std::string message;

    friend void PrintTo(const BrokenText& example, std::ostream* stream) { *stream << example.name; }
};

class Reading : public testing::TestWithParam<BrokenText>
{
};

// The message of the thrown VoxelFileError must match in full, line number included.
TEST_P(Reading, StopsAtTheFirstFaultNamingItsLine)
{
    EXPECT_EQ(ErrorOf(GetParam().text), GetParam().message);
}

// Seven lines, the last one a voxel line.
const std::string colorsAndOneVoxel = "voxels version 1\ncolors\n\t1 2 3\ncolors_end\nlayer 0\n\trow 0\n\t\t0 0\n";

// Numbers have fixed widths, and the message gives the value of the digits taken: one for the
// version (1 from "12"), two for a colour part (255 from "fff") and eight for an index (0 from
// "000000001"). After a keyword only a space will do, so a tab or the underscore of colors_end
// stops it. Colour lookups fail without a line, and the largest index, ffffffff, reads as
// 4294967295. Blank and whitespace-only lines count. The end of the text is reported on the line
// after the last, with or without a final line feed.
INSTANTIATE_TEST_SUITE_P(
    VoxelText, Reading,
    testing::Values(
        BrokenText{"VersionOfTwoDigits", "12\ncolors\ncolors_end\nvoxels_end\n", "Expected space after reading hex digits 1 at line 1"},
        BrokenText{"HeaderThatIsNoNumber", "voxel version 1\n", "Expected space after reading hex digits 0 at line 1"},
        BrokenText{"ColourPartOfThreeDigits", "voxels version 1\ncolors\n\tfff 0 0\ncolors_end\nvoxels_end\n",
                   "Expected space after reading hex digits 255 at line 3"},
        BrokenText{"ColourPartsApartByATab", "voxels version 1\ncolors\n\t1\t2 3\ncolors_end\nvoxels_end\n",
                   "Expected space after reading hex digits 1 at line 3"},
        BrokenText{"IndexOfNineDigits", "1\ncolors\ncolors_end\nlayer 0\nrow 0\n0 000000001\n",
                   "Expected space after reading hex digits 0 at line 6"},
        BrokenText{"TabAfterLayer", "voxels version 1\ncolors\ncolors_end\nlayer\t0\n", "Expected space after reading keyword layer at line 4"},
        BrokenText{"EndOfColoursWhereColoursBegin", "voxels version 1\ncolors_end\n", "Expected space after reading keyword colors at line 2"},
        BrokenText{"EndOfLayerWhereALayerBegins", "1\ncolors\ncolors_end\nlayer_end\n", "Expected space after reading keyword layer at line 4"},
        BrokenText{"MissingColors", "voxels version 1\nlayer 0\n", "Expected 'colors' keyword at line: 2"},
        BrokenText{"MissingLayer", "voxels version 1\ncolors\ncolors_end\nrow 0\n", "Expected 'layer' keyword at line: 4"},
        BrokenText{"MissingRow", "voxels version 1\ncolors\ncolors_end\nlayer 0\n\t\t0 0\n", "Expected 'row' keyword at line: 5"},
        BrokenText{"VoxelWhereARowEnds", colorsAndOneVoxel + "\trow 0\n", "Expected space after reading hex digits 0 at line 8"},
        BrokenText{"MissingColourIndex", colorsAndOneVoxel + "\t\t1 1\n\trow_end\nlayer_end\nvoxels_end\n", "Missing color at index 1."},
        BrokenText{"LargestColourIndex", colorsAndOneVoxel + "\t\t1 ffffffff\n\trow_end\nlayer_end\nvoxels_end\n",
                   "Missing color at index 4294967295."},
        // A position written again takes its later index, and only that one is looked up.
        BrokenText{"RewrittenVoxelTakesItsLaterIndex", colorsAndOneVoxel + "\t\t0 7\n\trow_end\nlayer_end\nvoxels_end\n",
                   "Missing color at index 7."},
        BrokenText{"NoEndOfVoxels", colorsAndOneVoxel + "\trow_end\nlayer_end\n", "Unexpected end of file at line 10."},
        BrokenText{"NoEndOfVoxelsNorLineFeed", colorsAndOneVoxel + "\trow_end\nlayer_end", "Unexpected end of file at line 10."},
        BrokenText{"BlankLinesCounted", "\nvoxels version 1\n\n \t \r\nlayer 0\n", "Expected 'colors' keyword at line: 5"},
        BrokenText{"BlankLinesCountedAtTheEnd", "1\ncolors\n\n\n", "Unexpected end of file at line 5."},
        BrokenText{"EmptyText", "", "Unexpected end of file at line 1."}),
    [](const auto& info) { return info.param.name; });

// An accepted text and the contents it must read into, in the container's order.
struct GoodText
{
    std::string name;
    std::string text;
    Contents expected;

    friend void PrintTo(const GoodText& example, std::ostream* stream) { *stream << example.name; }
};

class ReadingAccepts : public testing::TestWithParam<GoodText>
{
};

TEST_P(ReadingAccepts, WhatTheFormatAllows)
{
    EXPECT_EQ(ContentsOf(*ReadVoxelText(GetParam().text)), GetParam().expected);
}

// Turns each line feed into a carriage return and line feed, leaving every other character as it
// is.
std::string WithCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text)
    {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return crlf;
}

// Keyword case and leading spaces or tabs are free. The voxel line "4 1" under layer 2 and row 3
// puts colour index 1, the second colour line, at {4, 3, 2}.
const std::string anyCaseAndIndent =
    "  VOXELS Version 1\n COLORS\n\tFf 0 0\n   0 aB Cd\nColors_End\n  Layer 2\nROW 3\n  4 1\nRow_End\nLAYER_END\nVoxels_End\n";
const Contents anyCaseAndIndentVoxels{{{4, 3, 2}, {0, 0xab, 0xcd}}};

// Missing colour parts read as 0, and a voxel line of x alone takes index 0, so "ff" and "5" give
// {5, 0, 0} in colour {255, 0, 0}. Layers may repeat and come in any order: {1, 1, 1}, written
// first with index 0 and later with index 1, ends as colour {2, 2, 2}. Anything after voxels_end
// is not read.
INSTANTIATE_TEST_SUITE_P(
    VoxelText, ReadingAccepts,
    testing::Values(
        GoodText{"EmptyContainer", "voxels version 1\ncolors\ncolors_end\nvoxels_end\n", {}},
        GoodText{"HeaderOfTheVersionAlone", "1\ncolors\n1 2 3\ncolors_end\nlayer 0\nrow 0\n0 0\nrow_end\nlayer_end\nvoxels_end\n",
                 {{{0, 0, 0}, {1, 2, 3}}}},
        GoodText{"HeaderWithMoreAfterTheVersion", "voxels version 1 more words\ncolors\ncolors_end\nvoxels_end\n", {}},
        GoodText{"KeywordsInAnyCaseAndIndented", anyCaseAndIndent, anyCaseAndIndentVoxels},
        GoodText{"CrLfLineEnds", WithCrLf(anyCaseAndIndent), anyCaseAndIndentVoxels},
        GoodText{"MissingColourPartsReadZero", "1\ncolors\nff\ncolors_end\nlayer 0\nrow 0\n5\nrow_end\nlayer_end\nvoxels_end\n",
                 {{{5, 0, 0}, {255, 0, 0}}}},
        GoodText{"LaterLineForAPositionWins",
                 "1\ncolors\n1 1 1\n2 2 2\ncolors_end\nlayer 1\nrow 1\n1 0\nrow_end\nlayer_end\n"
                 "layer 0\nrow 9\n0 0\nrow_end\nlayer_end\nlayer 1\nrow 1\n1 1\nrow_end\nlayer_end\nvoxels_end\n",
                 {{{0, 9, 0}, {1, 1, 1}}, {{1, 1, 1}, {2, 2, 2}}}},
        GoodText{"NothingReadAfterTheEnd", "1\ncolors\ncolors_end\nvoxels_end\nlayer\tbroken\n\xff\n", {}}),
    [](const auto& info) { return info.param.name; });

// Missing paths, names that are no UTF-8 and names that are too long all give "not found". A
// directory, a pipe and /dev/zero give "Cannot open file" instead.
TEST(VoxelText, AFileMissingOrUnreadableIsNamed)
{
    ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
    struct Case
    {
        std::string path;
        std::string message;
    };
    const std::string missing = (folder / "missing.lum_vxl").string();
    // File names are bytes here: one that is no UTF-8 is named as it is.
    const std::string notUtf8 = (folder / "n\xe9\xff.lum_vxl").string();
    const std::string tooLong = (folder / std::string(300, 'v')).string();
    // A pipe without a writer would block the reading, and /dev/zero never ends.
    const std::string pipe = (folder / "pipe.lum_vxl").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const Case& example : {Case{missing, "File " + missing + " not found."}, Case{notUtf8, "File " + notUtf8 + " not found."},
                                Case{tooLong, "File " + tooLong + " not found."},
                                Case{folder.Root().string(), "Cannot open file " + folder.Root().string()},
                                Case{pipe, "Cannot open file " + pipe}, Case{"/dev/zero", "Cannot open file /dev/zero"}})
    {
        try
        {
            ReadVoxelTextFile(Vyko::SharedPath::NewWrapped(example.path));
            // Reaching this line means the path was read, which no case allows.
            ADD_FAILURE() << example.path << " was read";
        }
        catch (const VoxelFileError& error)
        {
            EXPECT_EQ(error.Message(), example.message);
        }
    }
}

TEST(VoxelText, AFileReadsLikeItsText)
{
    ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
    folder.WriteFile("crlf.lum_vxl", WithCrLf(anyCaseAndIndent));
    // The file reader must handle CRLF line ends as the text reader does.
    EXPECT_EQ(ContentsOf(*ReadVoxelTextFile(Vyko::SharedPath::NewWrapped(folder / "crlf.lum_vxl"))), anyCaseAndIndentVoxels);

    // The file is read in pieces: lines running across them, the last without a line feed.
    const std::string longLines = "voxels version 1\ncolors\n1" + std::string(300'000, ' ') + "2 3\ncolors_end\nlayer 0\nrow 0\n" +
                                  "0 0\nrow_end\nlayer_end\nvoxels_end" + std::string(300'000, ' ');
    // 300000 spaces between the first two colour parts, and 300000 more after voxels_end without a
    // line feed, must not change the one voxel read.
    folder.WriteFile("long.lum_vxl", longLines);
    EXPECT_EQ(ContentsOf(*ReadVoxelTextFile(Vyko::SharedPath::NewWrapped(folder / "long.lum_vxl"))), (Contents{{{0, 0, 0}, {1, 2, 3}}}));

    folder.WriteFile("cut.lum_vxl", colorsAndOneVoxel);
    try
    {
        ReadVoxelTextFile(Vyko::SharedPath::NewWrapped(folder / "cut.lum_vxl"));
        ADD_FAILURE() << "a cut file was read";
    }
    catch (const VoxelFileError& error)
    {
        EXPECT_EQ(error.Message(), "Unexpected end of file at line 8.");
    }
}
} // namespace
} // namespace Voxels
