/*
 * Checks the icon art: each shipped icon PNG must match what IconArt::Draw produces with Lato at
 * the size given in the icon table. Each pressed button form must show its released pictogram
 * shifted one pixel down and right on a different face colour. The selection cursor must be opaque
 * at its tip and clear elsewhere.
 */
#include "FontTesting.h"
#include "IconArt.h"
#include "IconTable.h"

#include <common/ContentPaths.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace Tools
{
namespace
{
using IconImages = ::Test::WithFont;

std::filesystem::path ShippedIcon(const IconInfo& info)
{
    // Shipped icons live in the source tree's UI icon folder, under the file name the table gives.
    return ::Test::SourceFolder() / Common::Paths::UiIconsFolder / info.m_file;
}

TEST_F(IconImages, ShippedIconsAreTheDrawnPicturesAtTheirTableSize)
{
    for (const auto& [id, info] : Icons())
    {
        // Table entries with no file have no shipped image to compare.
        if (info.m_file.empty())
        {
            continue;
        }
        const auto shipped = PixelArray::FromFile(ShippedIcon(info).string());
        EXPECT_EQ(shipped->GetSize(), (PixelSize{info.m_width, info.m_height})) << info.m_file;
        // Drawn and shipped images may differ by one level per channel; the message says how to
        // rebuild the images.
        EXPECT_TRUE(::Test::WithinOneLevel(*shipped, *IconArt::Draw(id, *Lato())))
            << info.m_file << " is stale: cmake --build build --target ui_icons";
    }
}

Color Commonest(const std::vector<Color>& colors)
{
    // Counts equal colours under a key made by packing the four channels. Alpha is widened before
    // shifting by 24 so the top byte does not shift into the sign bit of an int.
    std::map<std::uint32_t, std::pair<int, Color>> counts;
    for (const Color& color : colors)
    {
        auto& [count, counted] = counts[color.m_x | color.m_y << 8 | color.m_z << 16 | std::uint32_t{color.m_w} << 24];
        ++count;
        counted = color;
    }
    // When counts tie, max_element keeps the first maximum, which is the smallest key in the map.
    const auto commonest = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second.first < b.second.first;
    });
    return commonest->second.second;
}

// A pressed button shows its pictogram one pixel down and to the right, on a darker face.
TEST_F(IconImages, PressedFormsShowTheirPictogramOnePixelDownAndRight)
{
    std::vector<std::pair<IconId, std::pair<boost::intrusive_ptr<IPixelArray>, boost::intrusive_ptr<IPixelArray>>>> buttons;
    std::vector<Color> releasedCorners;
    std::vector<Color> pressedCorners;
    // Relies on the enum listing each released button directly before its pressed form, from
    // UpButtonUp up to SelectionCursor, so the loop steps by two.
    for (int up = static_cast<int>(IconId::UpButtonUp); up < static_cast<int>(IconId::SelectionCursor); up += 2)
    {
        // A check box is pressed to show its check mark.
        if (static_cast<IconId>(up) != IconId::CheckBoxUp)
        {
            buttons.push_back({static_cast<IconId>(up), {IconArt::Draw(static_cast<IconId>(up), *Lato()),
                                                         IconArt::Draw(static_cast<IconId>(up + 1), *Lato())}});
            // The face starts inside a frame three pixels wide; few pictograms reach its corner.
            releasedCorners.push_back(buttons.back().second.first->GetPixel(3, 3));
            // Sampled one pixel further in than the released corner, to match the pressed shift.
            pressedCorners.push_back(buttons.back().second.second->GetPixel(4, 4));
        }
    }
    // Every button has the same face.
    const Color releasedFace = Commonest(releasedCorners);
    const Color pressedFace = Commonest(pressedCorners);
    // If the two faces were equal, a face pixel could not be told apart from a pictogram pixel
    // below.
    ASSERT_NE(releasedFace, pressedFace);

    for (const auto& [id, forms] : buttons)
    {
        const auto& [released, pressed] = forms;
        const PixelSize size = released->GetSize();
        bool drawn = false;
        // Scans inside the three-pixel frame and stops four short of the far edges, so the shifted
        // pixel x+1, y+1 also stays inside the frame.
        for (unsigned short y = 3; y + 4 < size.m_y; ++y)
        {
            for (unsigned short x = 3; x + 4 < size.m_x; ++x)
            {
                const Color pixel = released->GetPixel(x, y);
                drawn |= pixel != releasedFace;
                ASSERT_EQ(pressed->GetPixel(x + 1, y + 1), pixel == releasedFace ? pressedFace : pixel)
                    << FindIconInfo(id).m_key << " at " << x << "," << y;
            }
        }
        // A button whose inside is all face colour would pass the shift check without drawing
        // anything.
        EXPECT_TRUE(drawn) << FindIconInfo(id).m_key << " shows no pictogram";
    }
}

// The cursor stands with its top-left pixel at the pointer, where a click acts: the arrow's tip.
TEST_F(IconImages, SelectionCursorAimsWithItsTopLeftPixelAndIsClearWhereItDrawsNothing)
{
    const auto cursor = IconArt::Draw(IconId::SelectionCursor, *Lato());
    // (0,0) and (5,10) lie inside the arrow; (20,5) and the far corner (63,63) must be fully
    // clear.
    EXPECT_EQ(cursor->GetPixel(0, 0).m_w, 255);
    EXPECT_EQ(cursor->GetPixel(5, 10).m_w, 255);
    EXPECT_EQ(cursor->GetPixel(20, 5).m_w, 0);
    EXPECT_EQ(cursor->GetPixel(63, 63).m_w, 0);
}

} // namespace
} // namespace Tools
