/*
 * Tests PaletteImpl: reading palette images, saving them and editing ramps. In a palette image,
 * row k+1 holds ramp k. A ramp's row is read until a terminator-coloured or fully clear pixel, and
 * the colours are sorted. Saving writes a terminator row first, then one row per ramp, padded with
 * the terminator. The fixture writes images into a temporary installation. Other tests check
 * MakePalette's choice by file name, nearest-colour searches, ramp numbers up to 254, and lookups
 * outside the palette.
 */
#include "ArtkitTesting.h"
#include "PaletteImpl.h"
#include "PixelArray.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

namespace Tools
{
namespace
{
// Magenta fill that ends a ramp's row in the images read and written here.
constexpr Color terminator{255, 0, 255, 255};

class Palettes : public ::Test::WithTotem
{
protected:
    Vyko::SharedPath PathOf(const std::string& name) { return Vyko::SharedPath::NewWrapped(m_installation / name); }

    // Saves rows of pixels as an image; rows shorter than the widest are padded with the terminator.
    Vyko::SharedPath WriteImage(const std::string& name, const std::vector<std::vector<Color>>& rows)
    {
        std::size_t width = 0;
        for (const auto& row : rows)
        {
            // The image is as wide as the longest row.
            width = std::max(width, row.size());
        }
        // Pre-filled with the terminator, so any row shorter than the widest ends in it.
        const auto image = PixelArray::Filled(
            {static_cast<unsigned short>(width), static_cast<unsigned short>(rows.size())}, terminator);
        for (std::size_t y = 0; y < rows.size(); ++y)
        {
            for (std::size_t x = 0; x < rows[y].size(); ++x)
            {
                image->SetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y), rows[y][x]);
            }
        }
        image->SaveAsPng((m_installation / name).string());
        return PathOf(name);
    }

    ::Test::TempInstallation m_installation;
};

std::vector<Color> Grey(std::initializer_list<unsigned char> levels)
{
    std::vector<Color> colors;
    for (const auto level : levels)
    {
        colors.push_back({level, level, level, 255});
    }
    return colors;
}

TEST_F(Palettes, ReadingSortsEachRampAndStopsAtTheTerminatorOrClearPixels)
{
    // Ramp 0 keeps 10 and 5 but drops the 1 after the terminator. Ramp 1 stops at the clear pixel,
    // losing {30,0,0}. Ramp 2 starts with the terminator and is empty.
    const auto path = WriteImage("ramps.png", {{terminator},
                                               {{10, 10, 10, 255}, {5, 5, 5, 255}, terminator, {1, 1, 1, 255}},
                                               {{20, 0, 0, 255}, {9, 9, 9, 0}, {30, 0, 0, 255}},
                                               {terminator, {40, 0, 0, 255}},
                                               {{0, 0, 60, 255}, {60, 0, 0, 255}, {0, 60, 0, 255}}});
    PaletteImpl palette;
    ReadPaletteImage(palette, path);

    EXPECT_EQ(palette.GetTerminatorColor(), terminator);
    ASSERT_EQ(palette.GetRampCount(), 4);
    EXPECT_EQ(palette.GetRamp(0), Grey({5, 10}));
    EXPECT_EQ(palette.GetRamp(1), (std::vector<Color>{{20, 0, 0, 255}}));
    EXPECT_TRUE(palette.GetRamp(2).empty());
    // Equal brightness keeps the order of the image.
    EXPECT_EQ(palette.GetRamp(3), (std::vector<Color>{{0, 0, 60, 255}, {60, 0, 0, 255}, {0, 60, 0, 255}}));
}

TEST_F(Palettes, ReadingTakesAtMost254RampsOf256Colours)
{
    // Every row but the first is full of colour, so only the limits stop reading: 254 ramps (rows
    // 1 to 254) and 256 colours per row, out of 300.
    const auto image = PixelArray::Filled({300, 300}, {1, 2, 3, 255});
    image->SetPixel(0, 0, terminator);
    image->SaveAsPng((m_installation / "big.png").string());
    PaletteImpl palette;
    ReadPaletteImage(palette, PathOf("big.png"));
    EXPECT_EQ(palette.GetRampCount(), 254);
    EXPECT_EQ(palette.GetRamp(0).size(), 256u);
    EXPECT_EQ(palette.GetRamp(253).size(), 256u);
}

TEST_F(Palettes, SavedPaletteHasOneRowPerRampAndReadsBackTheSame)
{
    PaletteImpl palette;
    palette.SetTerminatorColor(terminator);
    palette.SetRamp({0, Grey({10, 20, 30})});
    palette.SetRamp({1, Grey({1, 2, 3, 4, 5})});
    palette.Save(PathOf("saved.png"));

    const auto image = PixelArray::FromFile((m_installation / "saved.png").string());
    // Five wide for the longest ramp, three high for the terminator row plus two ramps.
    ASSERT_EQ(image->GetSize(), (PixelSize{5, 3}));
    const std::vector<std::vector<Color>> expected{
        {terminator, terminator, terminator, terminator, terminator},
        {Grey({10})[0], Grey({20})[0], Grey({30})[0], terminator, terminator},
        Grey({1, 2, 3, 4, 5})};
    for (unsigned short y = 0; y < 3; ++y)
    {
        for (unsigned short x = 0; x < 5; ++x)
        {
            EXPECT_EQ(image->GetPixel(x, y), expected[y][x]) << x << "," << y;
        }
    }

    PaletteImpl reread;
    ReadPaletteImage(reread, PathOf("saved.png"));
    ASSERT_EQ(reread.GetRampCount(), 2);
    EXPECT_EQ(reread.GetRamp(0), palette.GetRamp(0));
    EXPECT_EQ(reread.GetRamp(1), palette.GetRamp(1));
    EXPECT_EQ(reread.GetTerminatorColor(), terminator);
}

TEST_F(Palettes, ReadingFailuresNameThePathAndLeaveThePaletteAlone)
{
    m_installation.WriteFile("broken.png", "no image in here");
    const struct
    {
        std::string name;
        std::string message;
    } cases[] = {
        {"absent.png", "Palette file: \"" + PathOf("absent.png").String() + "\" does not exist or is not readable."},
        {"broken.png", "Error reading palette file file: \"" + PathOf("broken.png").String() + "\"."},
    };
    for (const auto& failure : cases)
    {
        PaletteImpl palette;
        palette.SetRamp({0, Grey({7})});
        ::Test::ExpectApplicationError([&] { ReadPaletteImage(palette, PathOf(failure.name)); }, failure.message);
        // A failed read keeps the ramp set before it and leaves the terminator at its default.
        EXPECT_EQ(palette.GetRampCount(), 1);
        EXPECT_EQ(palette.GetTerminatorColor(), (Color{}));
    }
}

TEST_F(Palettes, MakePaletteReadsOnlyPaletteImages)
{
    PaletteImpl saved;
    saved.SetRamp({0, Grey({1, 2})});
    saved.Save(PathOf("upper.PNG"));
    m_installation.WriteFile("notes.txt", "not a palette");

    // The extension check ignores case. Names without the extension give an empty palette, even
    // when absent, while an absent .png throws.
    EXPECT_EQ(MakePalette(PathOf("upper.PNG"))->GetColors(), Grey({1, 2}));
    EXPECT_EQ(MakePalette(PathOf("notes.txt"))->GetRampCount(), 0);
    EXPECT_EQ(MakePalette(PathOf("absent.txt"))->GetRampCount(), 0);
    EXPECT_THROW(MakePalette(PathOf("absent.png")), Common::ApplicationErrorException);
}

TEST_F(Palettes, NearestSearchWeighsAlphaAndLetsTheLaterColourWinTies)
{
    PaletteImpl palette;
    // An empty palette reports ramp 255 and the default colour.
    EXPECT_EQ(palette.FindNearest({1, 2, 3, 4}), (PaletteEntry{255, 0, 0, 0}));
    EXPECT_EQ(palette.FindNearestColor({1, 2, 3, 4}), (Color{}));

    palette.SetRamp({0, {{10, 0, 0, 255}, {100, 100, 100, 255}}});
    palette.SetRamp({1, {{30, 0, 0, 255}, {20, 0, 0, 0}}});
    // Ramp 1 is sorted to (20,0,0,0), (30,0,0,255); (10,0,0,255) is as far away as (30,0,0,255).
    EXPECT_EQ(palette.FindNearest({20, 0, 0, 255}), (PaletteEntry{1, 1, 2, 0}));
    EXPECT_EQ(palette.FindNearestColor({20, 0, 0, 255}), (Color{30, 0, 0, 255}));
    // With alpha 10, {20,0,0,0} is at 100, while {10,0,0,255} is at 100 + 245².
    EXPECT_EQ(palette.FindNearest({20, 0, 0, 10}), (PaletteEntry{1, 0, 2, 0})) << "alpha counts";
    EXPECT_EQ(palette.FindNearestInRamp(0, {90, 90, 90, 255}), (PaletteEntry{0, 1, 2, 0}));
    // A ramp that does not exist gives an all-zero entry.
    EXPECT_EQ(palette.FindNearestInRamp(2, {90, 90, 90, 255}), (PaletteEntry{0, 0, 0, 0}));
}

TEST_F(Palettes, AddingToAMissingRampCreatesTheRampsBetween)
{
    PaletteImpl palette;
    palette.SetRamp({0, Grey({1})});
    // Adding to ramp 3 creates empty ramps 1 and 2 to fill the gap.
    palette.AddColor(3, {9, 9, 9, 255});
    ASSERT_EQ(palette.GetRampCount(), 4);
    EXPECT_TRUE(palette.GetRamp(1).empty());
    EXPECT_TRUE(palette.GetRamp(2).empty());
    EXPECT_EQ(palette.FindNearest({9, 9, 9, 255}), (PaletteEntry{3, 0, 1, 0}));
    // AddColor sorts the ramp, so 2 goes ahead of 9.
    palette.AddColor(3, {2, 2, 2, 255});
    EXPECT_EQ(palette.GetRamp(3), Grey({2, 9}));
    EXPECT_EQ(palette.FindNearest({10, 10, 10, 255}), (PaletteEntry{3, 1, 2, 0}));
    // An existing empty ramp still reports its own number, unlike the missing ramp above.
    EXPECT_EQ(palette.FindNearestInRamp(2, {1, 1, 1, 255}), (PaletteEntry{2, 0, 0, 0}));
}

TEST_F(Palettes, RampNumber255IsIgnored)
{
    PaletteImpl palette;
    // Neither AddColor nor SetRamp creates ramp 255.
    palette.AddColor(255, {1, 1, 1, 255});
    palette.SetRamp({255, Grey({2})});
    EXPECT_EQ(palette.GetRampCount(), 0);
    palette.AddColor(254, {1, 1, 1, 255});
    // 254 is the highest ramp number, so there are 255 ramps, all empty but the last; GetColors
    // joins them into one list.
    EXPECT_EQ(palette.GetRampCount(), 255);
    EXPECT_EQ(palette.GetColors(), Grey({1}));
}

TEST_F(Palettes, EntriesOutsideThePaletteGiveTransparentBlack)
{
    PaletteImpl palette;
    palette.SetRamp({0, Grey({1, 2, 3, 4, 5, 6, 7})});
    // Index 6 is the last of seven colours; the third field (99) does not affect the lookup.
    EXPECT_EQ(palette.GetColor({0, 6, 99, 0}), Grey({7})[0]);
    // An index past the ramp's end, or a ramp that doesn't exist, gives transparent black.
    EXPECT_EQ(palette.GetColor({0, 7, 7, 0}), (Color{}));
    EXPECT_EQ(palette.GetColor({1, 0, 0, 0}), (Color{}));
}

TEST_F(Palettes, ReplacingARampKeepsItsNumberAndSortsIt)
{
    PaletteImpl palette;
    palette.SetRamp({1, Grey({5})});
    // The new ramp replaces the old one under the same number and is sorted; ramp 0 was created
    // empty, so the count is 2.
    palette.SetRamp({1, Grey({9, 3})});
    ASSERT_EQ(palette.GetRampCount(), 2);
    EXPECT_EQ(palette.GetRamp(1), Grey({3, 9}));
    EXPECT_EQ(palette.GetColors(), Grey({3, 9}));
    EXPECT_EQ(palette.FindNearest(Grey({9})[0]), (PaletteEntry{1, 1, 2, 0}));
}
} // namespace
} // namespace Tools
