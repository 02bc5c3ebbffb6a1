// Writes the default palette image:                        make-default-palette <output.png>
// or the palette as large swatches for people to look at:  make-default-palette --preview <file.png>
// The repository keeps its output in content/palettes; run it again after changing the ramps.
#include "OldtimerPalette.h"
#include "PaletteImpl.h"
#include "PixelArray.h"
#include "ToolSetting.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace
{
boost::intrusive_ptr<Tools::IPalette> DefaultPalette()
{
    boost::intrusive_ptr<Tools::IPalette> palette(new Tools::PaletteImpl());
    palette->SetTerminatorColor(Tools::Oldtimer::terminatorColor);
    for (auto& ramp : Tools::Oldtimer::Ramps())
    {
        palette->SetRamp(std::move(ramp));
    }
    return palette;
}

// One ramp per row of square swatches, dark to light, on the terminator colour.
boost::intrusive_ptr<Tools::IPixelArray> Preview(const Tools::IPalette& palette)
{
    constexpr unsigned short swatch = 24;
    unsigned short longest = 0;
    for (unsigned char ramp = 0; ramp < palette.GetRampCount(); ++ramp)
    {
        longest = std::max(longest, static_cast<unsigned short>(palette.GetRamp(ramp).size()));
    }
    const auto preview = Tools::PixelArray::Filled(
        {static_cast<unsigned short>(longest * swatch), static_cast<unsigned short>(palette.GetRampCount() * swatch)},
        palette.GetTerminatorColor());
    for (unsigned char ramp = 0; ramp < palette.GetRampCount(); ++ramp)
    {
        const auto& colors = palette.GetRamp(ramp);
        for (std::size_t shade = 0; shade < colors.size(); ++shade)
        {
            preview->FillRectangle(static_cast<unsigned short>(shade * swatch), static_cast<unsigned short>(ramp * swatch),
                                   swatch, swatch, colors[shade]);
        }
    }
    return preview;
}
} // namespace

int main(int argc, char** argv)
{
    const bool preview = argc == 3 && std::string(argv[1]) == "--preview";
    if (argc != 2 && !preview)
    {
        std::cerr << "usage: make-default-palette <output.png>\n       make-default-palette --preview <file.png>\n";
        return 2;
    }
    const Tools::ToolSetting setting("make-default-palette");
    const auto palette = DefaultPalette();
    if (preview)
    {
        Preview(*palette)->SaveAsPng(argv[2]);
        return setting.Finish(std::string("Wrote the palette preview ") + argv[2]);
    }
    palette->Save(Vyko::SharedPath::NewWrapped(argv[1]));
    return setting.Finish("Wrote " + std::to_string(palette->GetRampCount()) + " ramps to " + argv[1]);
}
