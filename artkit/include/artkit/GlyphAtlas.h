#pragma once
// Every glyph the text on screen uses, rendered once per character, font, size and colour and
// packed into one texture that the renderer uploads. Handed out as boost::intrusive_ptr by the
// tools service, one atlas for all callers. Main thread only.
#include <artkit/Glyph.h>
#include <artkit/PixelArray.h>
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <set>
#include <string>

namespace Tools
{
// Characters above U+FFFF are drawn as U+FFFD. Every request that has to consult the font throws
// Vyko::MissingInstance once the tools service is gone, and Common::ApplicationErrorException
// for a family that was never opened.
class VYKO_API IGlyphAtlas : public Vyko::Intrudable
{
public:
    // Cached after the first request. Throws Common::ApplicationErrorException "Glyph cache is
    // full!" when a new glyph finds no room; the glyphs placed before stay valid.
    virtual Glyph GetGlyph(wchar_t code, const FontSpec& font) = 0;
    // The distinct glyphs of the text.
    virtual std::set<Glyph> GetGlyphs(const std::wstring& text, const FontSpec& font) = 0;
    // The height of 'M' above the baseline at pixelSize in font's family; font's own size is not used.
    virtual std::uint16_t GetCapHeight(unsigned char pixelSize, const FontSpec& font) = 0;
    // The atlas image itself; it changes (and is stamped) as glyphs are added.
    virtual boost::intrusive_ptr<IPixelArray> GetPixelArray() const = 0;
    // In whole pixels at font's size, rounded down; 0 for a font without kerning.
    virtual std::int16_t GetKerning(wchar_t left, wchar_t right, const FontSpec& font) = 0;
};
} // namespace Tools
