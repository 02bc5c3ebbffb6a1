#pragma once
// Renders the characters of one font family into pixel arrays. All sizes of a family share one
// factory and one face, so every operation sets the face's pixel size first.
#include <artkit/PixelArray.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>

namespace Tools
{
struct LoadedGlyph
{
    char16_t m_code = 0;
    // Ascender to descender of the face at the loaded size.
    std::uint16_t m_lineHeight = 0;
    std::uint16_t m_advance = 0;
    // Pixels from the baseline up to the top bitmap row.
    std::int16_t m_bitmapTop = 0;
    // White, with the coverage as alpha, inside a one-pixel transparent border.
    boost::intrusive_ptr<IPixelArray> m_image;
};

// Holds a face that the font access closes: a factory must not outlive the LSFreetypeAccessor.
class GlyphFactory final : public Vyko::Intrudable
{
public:
    explicit GlyphFactory(FT_Face face);

    // A character the font lacks gives its missing-character glyph. Throws
    // Common::ApplicationErrorException "Failed to load glyph!".
    LoadedGlyph LoadGlyph(char16_t code, unsigned char pixelSize);
    std::int16_t GetKerning(char16_t left, char16_t right, unsigned char pixelSize);

private:
    // The face's size is shared by every user of the family: each operation sets its own.
    void UseSize(unsigned char pixelSize);

    FT_Face m_face;
};
} // namespace Tools
