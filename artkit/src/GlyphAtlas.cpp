/*
 * Serves glyphs tinted in their font colour from a texture atlas, loading each code and font pair
 * once. On a miss it asks the registered font access for the image, tints it, adds it to the atlas
 * under a fresh unique key and caches the finished glyph. Cap height and kerning go to the font
 * access on every call.
 */
#include "GlyphAtlas.h"

#include "LSFreetypeAccessor.h"
#include "TextureAtlas.h"

#include <bedrock/RuntimeUniqueId.h>
#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

#include <cstdint>

namespace Tools
{
namespace
{
// Glyph codes are UTF-16 units, and wide characters here are whole code points.
char16_t GlyphCode(wchar_t character)
{
    const auto value = static_cast<std::uint32_t>(character);
    // Codes beyond the 16-bit range become U+FFFD, the replacement character.
    return value > 0xFFFF ? char16_t{0xFFFD} : static_cast<char16_t>(value);
}

unsigned char Tinted(unsigned char channel, unsigned char tint)
{
    const float value = ((channel / 255.0f) * (tint / 255.0f)) * 255.0f;
    // Scales the channel by tint / 255: tint 0 gives 0, and channel 255 with tint 255 gives 255;
    // any result outside 0 to 255 gives 255.
    return value >= 0.0f && value <= 255.0f ? static_cast<unsigned char>(value) : 255;
}

// Glyph images are white where covered, so covered pixels take exactly the font colour and keep
// their coverage as alpha.
void Tint(IPixelArray& image, const Common::Rgb& color)
{
    Color* pixels = image.Data();
    const std::uint64_t count = image.GetByteSize() / sizeof(Color);
    for (std::uint64_t index = 0; index < count; ++index)
    {
        Color& pixel = pixels[index];
        pixel = {Tinted(pixel.m_x, color.m_r), Tinted(pixel.m_y, color.m_g), Tinted(pixel.m_z, color.m_b),
                 Tinted(pixel.m_w, 255)};
    }
}
} // namespace

boost::intrusive_ptr<IGlyphAtlas> GlyphAtlas::MakeShared()
{
    return new GlyphAtlas(new TextureAtlas({512, 512}, {55, 155, 255, 255}));
}

GlyphAtlas::GlyphAtlas(boost::intrusive_ptr<ITextureAtlas> atlas) : m_atlas(std::move(atlas))
{
}

Glyph GlyphAtlas::GetGlyph(wchar_t code, const FontSpec& font)
{
    Glyph glyph;
    glyph.m_code = GlyphCode(code);
    glyph.m_font = font;
    // The probe carries only the code and font; a hit returns the stored glyph with its size, uv,
    // advance and top already filled in.
    if (const auto cached = m_cache.find(glyph); cached != m_cache.end())
    {
        return cached->first;
    }
    const LoadedGlyph loaded = LSFreetypeAccessor::RegisteredGlyphFactory(font)->LoadGlyph(glyph.m_code, font.m_size);
    Tint(*loaded.m_image, font.m_color);
    std::string key = Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance()->NextIdText();
    // A full atlas throws before the cache is touched, so a later call for the same glyph tries
    // again.
    if (!m_atlas->Add(key, loaded.m_image))
    {
        throw Common::ApplicationErrorException("Glyph cache is full!");
    }
    const PixelSize size = loaded.m_image->GetSize();
    glyph.m_width = static_cast<unsigned char>(size.m_x);
    glyph.m_height = static_cast<unsigned char>(size.m_y);
    glyph.m_uv = *m_atlas->Find(key);
    glyph.m_advance = loaded.m_advance;
    glyph.m_top = loaded.m_bitmapTop;
    // The entry goes in last, so a failed load, tint or atlas add leaves no half-made glyph
    // cached.
    m_cache.emplace(glyph, std::move(key));
    return glyph;
}

std::set<Glyph> GlyphAtlas::GetGlyphs(const std::wstring& text, const FontSpec& font)
{
    std::set<Glyph> glyphs;
    for (const wchar_t character : text)
    {
        // A repeated character gives the same cached glyph, so the set keeps one: "aba" gives two
        // glyphs.
        glyphs.insert(GetGlyph(character, font));
    }
    return glyphs;
}

std::uint16_t GlyphAtlas::GetCapHeight(unsigned char pixelSize, const FontSpec& font)
{
    // Renders "M" at pixelSize rather than font.m_size and returns its top above the baseline; the
    // image is not added to the atlas.
    return static_cast<std::uint16_t>(LSFreetypeAccessor::RegisteredGlyphFactory(font)->LoadGlyph(u'M', pixelSize).m_bitmapTop);
}

boost::intrusive_ptr<IPixelArray> GlyphAtlas::GetPixelArray() const
{
    return m_atlas->GetPixelArray();
}

std::int16_t GlyphAtlas::GetKerning(wchar_t left, wchar_t right, const FontSpec& font)
{
    return LSFreetypeAccessor::RegisteredGlyphFactory(font)->GetKerning(GlyphCode(left), GlyphCode(right), font.m_size);
}
} // namespace Tools
