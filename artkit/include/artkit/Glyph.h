#pragma once
// One character of one font, size and colour as the glyph atlas placed it: a plain value the text
// layout copies. Its order is the order of the glyph cache and of IGlyphAtlas::GetGlyphs.
#include <artkit/FontSpec.h>
#include <artkit/TextureAtlas.h>

#include <cstdint>
#include <tuple>

namespace Tools
{
struct Glyph
{
    char16_t m_code = 0;
    FontSpec m_font;
    // The image's size in pixels, one empty pixel on every side included; only the low 8 bits.
    // 0 means there is nothing to draw.
    unsigned char m_width = 0;
    unsigned char m_height = 0;
    UvRect m_uv;
    std::uint16_t m_advance = 0;
    // Pixels from the baseline up to the bitmap's top row; negative for a bitmap wholly below it.
    std::int16_t m_top = 0;
};

// Colours compare as one number with blue the most significant byte.
inline std::uint32_t ColorOrderNumber(const Common::Rgb& color)
{
    return std::uint32_t{color.m_b} << 16 | std::uint32_t{color.m_g} << 8 | color.m_r;
}

// Only the code and the font tell glyphs apart: size, then colour, then family (bytewise), then code.
inline bool operator<(const Glyph& left, const Glyph& right)
{
    return std::forward_as_tuple(left.m_font.m_size, ColorOrderNumber(left.m_font.m_color), left.m_font.m_family,
                                 left.m_code) <
           std::forward_as_tuple(right.m_font.m_size, ColorOrderNumber(right.m_font.m_color), right.m_font.m_family,
                                 right.m_code);
}
} // namespace Tools
