#pragma once
// What the font tests share: an installation with the interface font, a registered font access
// and run-unique ids, and font files broken in the ways FreeType reports.
#include "ArtkitTesting.h"
#include "LSFreetypeAccessor.h"

#include <bedrock/RuntimeUniqueId.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/TempInstallation.h>

#include <optional>
#include <string>

namespace Test
{
inline const std::string LatoPath = "content/fonts/Lato-regular.ttf";

class WithFont : public WithTotem
{
protected:
    WithFont()
    {
        m_installation.CopyInstalledContent("fonts");
        m_installation.Enter();
        m_fonts.emplace();
    }

    Tools::LSFreetypeAccessor& Fonts() { return **m_fonts; }
    boost::intrusive_ptr<Tools::GlyphFactory> Lato() { return Fonts().GetGlyphFactory({"Lato", 12, {}}); }

    TempInstallation m_installation;
    Registered<Common::Unique::SRuntimeUniqueId, FakeRuntimeUniqueId> m_ids;
    std::optional<Registered<Tools::LSFreetypeAccessor>> m_fonts;
};

// The interface font with every outline overwritten: it opens, but no visible glyph loads.
inline void WriteFontWithBrokenOutlines(const TempInstallation& installation, const std::string& relative)
{
    std::string font = installation.ReadFile(LatoPath);
    const auto number = [&font](std::size_t offset, int bytes) {
        std::uint32_t value = 0;
        for (int index = 0; index < bytes; ++index)
        {
            value = value << 8 | static_cast<unsigned char>(font[offset + index]);
        }
        return value;
    };
    // The table directory follows the 12-byte header: tag, checksum, offset, length per table.
    const std::uint32_t tables = number(4, 2);
    for (std::uint32_t table = 0; table < tables; ++table)
    {
        const std::size_t record = 12 + 16 * table;
        if (font.compare(record, 4, "glyf") == 0)
        {
            font.replace(number(record + 8, 4), number(record + 12, 4), number(record + 12, 4), '\xff');
        }
    }
    installation.WriteFile(relative, font);
}

// Pixel-for-pixel comparison of part of an image with a smaller one placed at (left, top).
inline bool ShowsImageAt(const Tools::IPixelArray& image, unsigned short left, unsigned short top,
                         const Tools::IPixelArray& part)
{
    const Tools::PixelSize size = part.GetSize();
    for (unsigned short y = 0; y < size.m_y; ++y)
    {
        for (unsigned short x = 0; x < size.m_x; ++x)
        {
            if (image.GetPixel(left + x, top + y) != part.GetPixel(x, y))
            {
                return false;
            }
        }
    }
    return true;
}
} // namespace Test
