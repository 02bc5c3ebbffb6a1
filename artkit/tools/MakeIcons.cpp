// Writes every icon image of the icon table:          make-icons <folder>
// or draws them all on one sheet for people to look at: make-icons --contact-sheet <file.png>
// Run it in an installation folder, whose content/fonts holds the interface font. The repository
// keeps its output in content/ui_icons; run it again after changing a picture.
#include "IconArt.h"
#include "IconTable.h"
#include "LSFreetypeAccessor.h"
#include "PixelArray.h"
#include "ToolSetting.h"

#include <common/ApplicationErrorException.h>

#include <iostream>
#include <string>

namespace
{
// All icons three times their size over a checkerboard that shows transparency; each released
// button stands left of its pressed form, the large icons along the bottom.
boost::intrusive_ptr<Tools::IPixelArray> ContactSheet(Tools::GlyphFactory& font)
{
    constexpr int factor = 3;
    constexpr int cell = 100;
    constexpr int columns = 12;
    constexpr int width = columns * cell;
    const auto sheet = Tools::PixelArray::Filled({width, 13 * cell}, {});
    // A fresh image that nobody holds yet: writing through Data() spares a change stamp per pixel.
    Tools::Color* pixels = sheet->Data();
    for (int y = 0; y < sheet->GetSize().m_y; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const bool dark = (x / 10 + y / 10) % 2 == 0;
            pixels[y * width + x] = dark ? Tools::Color{90, 90, 96, 255} : Tools::Color{120, 120, 126, 255};
        }
    }
    int small = 0;
    int large = 0;
    for (const auto& [id, info] : Tools::Icons())
    {
        if (info.m_file.empty())
        {
            continue;
        }
        const auto icon = Tools::IconArt::Draw(id, font);
        const bool isLarge = info.m_width == 64;
        const int place = isLarge ? large++ : small++;
        const int left = isLarge ? 4 + place * 2 * cell : 2 + place % columns * cell;
        const int top = isLarge ? 11 * cell + 4 : 2 + place / columns * cell;
        for (int y = 0; y < info.m_height * factor; ++y)
        {
            for (int x = 0; x < info.m_width * factor; ++x)
            {
                const Tools::Color pixel =
                    icon->GetPixel(static_cast<unsigned short>(x / factor), static_cast<unsigned short>(y / factor));
                // Clear pixels let the checkerboard show.
                if (pixel.m_w > 0)
                {
                    pixels[(top + y) * width + left + x] = pixel;
                }
            }
        }
    }
    return sheet;
}
} // namespace

int main(int argc, char** argv)
{
    const bool sheet = argc == 3 && std::string(argv[1]) == "--contact-sheet";
    if (argc != 2 && !sheet)
    {
        std::cerr << "usage: make-icons <folder>\n       make-icons --contact-sheet <file.png>\n";
        return 2;
    }
    const Tools::ToolSetting setting("make-icons");
    try
    {
        Tools::LSFreetypeAccessor fonts;
        const auto lato = fonts.RequireGlyphFactory({"Lato", 12, {}});
        if (sheet)
        {
            ContactSheet(*lato)->SaveAsPng(argv[2]);
            return setting.Finish(std::string("Wrote the contact sheet ") + argv[2]);
        }
        int written = 0;
        for (const auto& [id, info] : Tools::Icons())
        {
            if (!info.m_file.empty())
            {
                Tools::IconArt::Draw(id, *lato)->SaveAsPng(std::string(argv[1]) + "/" + info.m_file);
                ++written;
            }
        }
        return setting.Finish("Wrote " + std::to_string(written) + " icons to " + argv[1]);
    }
    catch (const Common::ApplicationErrorException& error)
    {
        return setting.Fail(error.what());
    }
}
