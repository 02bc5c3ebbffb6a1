#include "FontTesting.h"
#include "IconArt.h"
#include "IconTable.h"

#include <common/ContentPaths.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

namespace Tools
{
namespace
{
using IconImages = ::Test::WithFont;

std::filesystem::path ShippedIcon(const IconInfo& info)
{
    return ::Test::SourceFolder() / Common::Paths::UiIconsFolder / info.m_file;
}

TEST_F(IconImages, ShippedIconsAreTheDrawnPicturesAtTheirTableSize)
{
    for (const auto& [id, info] : Icons())
    {
        if (info.m_file.empty())
        {
            continue;
        }
        const auto shipped = PixelArray::FromFile(ShippedIcon(info).string());
        EXPECT_EQ(shipped->GetSize(), (PixelSize{info.m_width, info.m_height})) << info.m_file;
        EXPECT_TRUE(shipped->Equals(*IconArt::Draw(id, *Lato())))
            << info.m_file << " is stale: cmake --build build --target ui_icons";
    }
}

TEST_F(IconImages, PressedFormsDifferFromTheirReleasedForms)
{
    for (int up = static_cast<int>(IconId::UpButtonUp); up < static_cast<int>(IconId::SelectionCursor); up += 2)
    {
        EXPECT_FALSE(IconArt::Draw(static_cast<IconId>(up), *Lato())->Equals(*IconArt::Draw(static_cast<IconId>(up + 1), *Lato())))
            << FindIconInfo(static_cast<IconId>(up)).m_key;
    }
}

TEST_F(IconImages, SelectionCursorIsClearWhereItDrawsNothing)
{
    const auto cursor = IconArt::Draw(IconId::SelectionCursor, *Lato());
    EXPECT_EQ(cursor->GetPixel(0, 0).m_w, 0);
    EXPECT_EQ(cursor->GetPixel(20, 20).m_w, 0);
    EXPECT_EQ(cursor->GetPixel(6, 10).m_w, 255);
}

// All icons on one sheet, three times their size, over a checkerboard that shows transparency;
// each released button stands left of its pressed form.
TEST_F(IconImages, ContactSheetIsWrittenForLooking)
{
    constexpr unsigned short factor = 3;
    constexpr unsigned short cell = 100;
    constexpr unsigned short columns = 12;
    const auto sheet = PixelArray::Filled({columns * cell, 11 * cell + 2 * cell}, {});
    for (unsigned short y = 0; y < sheet->GetSize().m_y; y += 10)
    {
        for (unsigned short x = 0; x < sheet->GetSize().m_x; x += 10)
        {
            const bool dark = (x / 10 + y / 10) % 2 == 0;
            sheet->FillRectangle(x, y, 10, 10, dark ? Color{90, 90, 96, 255} : Color{120, 120, 126, 255});
        }
    }
    int small = 0;
    int large = 0;
    for (const auto& [id, info] : Icons())
    {
        if (info.m_file.empty())
        {
            continue;
        }
        const auto icon = PixelArray::FromFile(ShippedIcon(info).string());
        const bool isLarge = info.m_width == 64;
        const int place = isLarge ? large++ : small++;
        const int left = isLarge ? 4 + place * 2 * cell : 2 + place % columns * cell;
        const int top = isLarge ? 11 * cell + 4 : 2 + place / columns * cell;
        for (unsigned short y = 0; y < info.m_height; ++y)
        {
            for (unsigned short x = 0; x < info.m_width; ++x)
            {
                // Clear pixels let the checkerboard show.
                if (icon->GetPixel(x, y).m_w > 0)
                {
                    sheet->FillRectangle(left + x * factor, top + y * factor, factor, factor, icon->GetPixel(x, y));
                }
            }
        }
    }
    const auto path = ::Test::BuildFolder() / "artkit" / "icon_contact_sheet.png";
    sheet->SaveAsPng(path.string());
    EXPECT_TRUE(std::filesystem::exists(path));
}
} // namespace
} // namespace Tools
