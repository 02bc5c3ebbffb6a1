#pragma once
// The only glyph atlas: a cache of tinted glyphs over a texture atlas, fed by the registered font access.
#include <artkit/GlyphAtlas.h>
#include <artkit/TextureAtlas.h>

#include <map>
#include <string>

namespace Tools
{
class GlyphAtlas final : public IGlyphAtlas
{
public:
    // The tools service's atlas: 512 x 512, starting filled with (55, 155, 255, 255).
    static boost::intrusive_ptr<IGlyphAtlas> MakeShared();

    explicit GlyphAtlas(boost::intrusive_ptr<ITextureAtlas> atlas);

    Glyph GetGlyph(wchar_t code, const FontSpec& font) override;
    std::set<Glyph> GetGlyphs(const std::wstring& text, const FontSpec& font) override;
    std::uint16_t GetCapHeight(unsigned char pixelSize, const FontSpec& font) override;
    boost::intrusive_ptr<IPixelArray> GetPixelArray() const override;
    std::int16_t GetKerning(wchar_t left, wchar_t right, const FontSpec& font) override;

private:
    // Mapped to the key under which the glyph's image lies in the texture atlas.
    std::map<Glyph, std::string> m_cache;
    boost::intrusive_ptr<ITextureAtlas> m_atlas;
};
} // namespace Tools
