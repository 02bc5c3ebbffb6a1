#pragma once
// A glyph atlas whose glyphs, kerning pairs and cap height the test chooses, so a layout can be
// checked in whole numbers. A character the test did not define comes as the atlas gives the
// space: a 2 × 2 image (its empty border only), nothing to draw. It records what it was asked.
// Hand it to FakeTools (FakeTools.h) as its glyph atlas. Header-only: links artkit_headers.
#include <artkit/GlyphAtlas.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Test
{
class FakeGlyphAtlas final : public Tools::IGlyphAtlas
{
public:
    Tools::Glyph GetGlyph(wchar_t code, const Tools::FontSpec& font) override
    {
        m_glyphFonts.push_back(font);
        const auto found = m_glyphs.find(code);
        Tools::Glyph glyph = found != m_glyphs.end() ? found->second : Tools::Glyph{};
        if (found == m_glyphs.end())
        {
            glyph.m_width = glyph.m_height = 2;
        }
        glyph.m_code = static_cast<char16_t>(code);
        glyph.m_font = font;
        return glyph;
    }
    std::set<Tools::Glyph> GetGlyphs(const std::wstring& text, const Tools::FontSpec& font) override
    {
        std::set<Tools::Glyph> glyphs;
        for (const wchar_t code : text)
        {
            glyphs.insert(GetGlyph(code, font));
        }
        return glyphs;
    }
    std::uint16_t GetCapHeight(unsigned char pixelSize, const Tools::FontSpec& font) override
    {
        m_capHeightRequests.emplace_back(pixelSize, font);
        return m_capHeight;
    }
    boost::intrusive_ptr<Tools::IPixelArray> GetPixelArray() const override { return {}; }
    std::int16_t GetKerning(wchar_t left, wchar_t right, const Tools::FontSpec&) override
    {
        m_kerningRequests.emplace_back(left, right);
        const auto found = m_kerning.find({left, right});
        return found == m_kerning.end() ? 0 : found->second;
    }

    // A glyph with a bitmap to draw.
    void Define(wchar_t code, unsigned char width, unsigned char height, std::uint16_t advance, std::int16_t top,
                const Tools::UvRect& area = {0.0f, 0.0f, 1.0f, 1.0f})
    {
        Tools::Glyph glyph;
        glyph.m_width = width;
        glyph.m_height = height;
        glyph.m_uv = area;
        glyph.m_advance = advance;
        glyph.m_top = top;
        m_glyphs[code] = glyph;
    }

    std::map<wchar_t, Tools::Glyph> m_glyphs;
    std::map<std::pair<wchar_t, wchar_t>, std::int16_t> m_kerning;
    std::uint16_t m_capHeight = 10;

    // What was asked, in order.
    std::vector<Tools::FontSpec> m_glyphFonts;
    std::vector<std::pair<unsigned char, Tools::FontSpec>> m_capHeightRequests;
    std::vector<std::pair<wchar_t, wchar_t>> m_kerningRequests;
};
} // namespace Test
