/*
 * Tests that GlyphAtlas draws each character once for each family, size and colour into a shared
 * 512 by 512 TextureAtlas, and serves repeat requests from its cache. The fixture builds the
 * texture atlas first and hands it to the glyph atlas. It reads results back through that texture
 * atlas: PlaceOf finds a glyph's pixel position from its UV rectangle, PixelsOf copies the glyph's
 * pixels, and Entries counts what was packed. In these tests, m_ids->Issued() from the WithFont
 * base goes up by one for each new atlas entry. The later tests cover unknown families, unloadable
 * glyphs, font access being dropped and a full atlas.
 */
#include "FontTesting.h"
#include "GlyphAtlas.h"
#include "TextureAtlas.h"

#include <common/ApplicationErrorException.h>
#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

namespace Tools
{
namespace
{
// Background colour of the fixture's atlas. The atlas from GlyphAtlas::MakeShared must start with
// the same colour, since its far corner is checked against this value.
constexpr Color fill{55, 155, 255, 255};

const FontSpec white12{"Lato", 12, {255, 255, 255}};

// Copies the font and changes only its colour, so the same character and size can be asked for in
// another tint.
FontSpec Colored(const FontSpec& font, Common::Rgb color)
{
    FontSpec colored = font;
    colored.m_color = color;
    return colored;
}

class GlyphAtlases : public ::Test::WithFont
{
protected:
    // The texture atlas packs from the top left; an entry's place comes back from its inset coordinates.
    Vyko::two_dimensional_coordinate<unsigned short> PlaceOf(const Glyph& glyph) const
    {
        // UVs point at pixel centres, so scaling by the atlas size and taking off half a pixel
        // gives the column. For example, uMin = 10.5/512 gives 10.5 - 0.5 = 10. lround absorbs
        // float error.
        const PixelSize size = m_atlas->GetPixelArray()->GetSize();
        return {static_cast<unsigned short>(std::lround(glyph.m_uv.m_uMin * size.m_x - 0.5f)),
                static_cast<unsigned short>(std::lround(glyph.m_uv.m_vMin * size.m_y - 0.5f))};
    }

    // The glyph's image as it lies in the atlas.
    std::vector<Color> PixelsOf(const Glyph& glyph) const
    {
        const auto image = m_atlas->GetPixelArray();
        const auto place = PlaceOf(glyph);
        std::vector<Color> pixels;
        // Row-major order, width times height pixels. Callers compare two glyphs index by index,
        // so both must be read in this same order.
        for (unsigned short y = 0; y < glyph.m_height; ++y)
        {
            for (unsigned short x = 0; x < glyph.m_width; ++x)
            {
                pixels.push_back(image->GetPixel(place.m_x + x, place.m_y + y));
            }
        }
        return pixels;
    }

    std::size_t Entries() const
    {
        const auto range = m_atlas->GetEntries();
        return static_cast<std::size_t>(std::distance(range.first, range.second));
    }

    // m_atlas is declared before m_glyphs, so it is built first; GlyphAtlas receives an atlas that
    // already exists.
    boost::intrusive_ptr<ITextureAtlas> m_atlas{new TextureAtlas({512, 512}, fill)};
    GlyphAtlas m_glyphs{m_atlas};
};

TEST_F(GlyphAtlases, TheFirstRequestRendersAndPacksLaterOnesAreServedFromTheCache)
{
    // Asking twice must give the same atlas slot, one packed entry and one issue, so the second
    // call is served from the cache.
    const Glyph first = m_glyphs.GetGlyph(L'A', white12);
    const Glyph second = m_glyphs.GetGlyph(L'A', white12);
    EXPECT_EQ(first.m_uv, second.m_uv);
    EXPECT_EQ(Entries(), 1u);
    EXPECT_EQ(m_ids->Issued(), 1);

    // Loads the same glyph straight from the font, so the cached metrics and the pixels in the
    // atlas can be checked against the source.
    const LoadedGlyph loaded = Lato()->LoadGlyph(u'A', 12);
    EXPECT_EQ(first.m_code, u'A');
    EXPECT_EQ(first.m_font, white12);
    EXPECT_EQ(first.m_width, loaded.m_image->GetSize().m_x);
    EXPECT_EQ(first.m_height, loaded.m_image->GetSize().m_y);
    EXPECT_EQ(first.m_advance, loaded.m_advance);
    EXPECT_EQ(first.m_top, loaded.m_bitmapTop);
    EXPECT_TRUE(::Test::ShowsImageAt(*m_atlas->GetPixelArray(), PlaceOf(first).m_x, PlaceOf(first).m_y, *loaded.m_image));
}

TEST_F(GlyphAtlases, ASpaceIsAnEmptyTwoByTwoGlyphWithTheSpaceAdvance)
{
    const Glyph space = m_glyphs.GetGlyph(L' ', white12);
    EXPECT_EQ(space.m_width, 2);
    EXPECT_EQ(space.m_height, 2);
    EXPECT_EQ(space.m_advance, Lato()->LoadGlyph(u' ', 12).m_advance);
    EXPECT_GT(space.m_advance, 0);
}

// The white glyph's alpha serves as the coverage mask. Each tint must get its own entry, with the
// tint's RGB and that same alpha. For example, white alpha 128 under red gives {255,0,0,128}.
// Pixels with no coverage become fully transparent black.
TEST_F(GlyphAtlases, EachColourIsItsOwnEntryWhoseCoveredPixelsAreExactlyThatColour)
{
    const Glyph white = m_glyphs.GetGlyph(L'A', white12);
    const std::vector<Color> whitePixels = PixelsOf(white);
    for (const Common::Rgb color : {Common::Rgb{255, 0, 0}, Common::Rgb{10, 200, 77}})
    {
        const Glyph tinted = m_glyphs.GetGlyph(L'A', Colored(white12, color));
        EXPECT_NE(tinted.m_uv, white.m_uv);
        const std::vector<Color> pixels = PixelsOf(tinted);
        ASSERT_EQ(pixels.size(), whitePixels.size());
        for (std::size_t index = 0; index < pixels.size(); ++index)
        {
            const unsigned char coverage = whitePixels[index].m_w;
            const Color expected = coverage == 0 ? Color{0, 0, 0, 0} : Color{color.m_r, color.m_g, color.m_b, coverage};
            ASSERT_EQ(pixels[index], expected) << index;
        }
    }
    // One white entry plus the two tints.
    EXPECT_EQ(Entries(), 3u);
}

TEST_F(GlyphAtlases, TextGivesItsDistinctGlyphsInCodeOrder)
{
    // The result is a std::set ordered by Glyph's operator<. Repeats in "baba" collapse to 'a' and
    // 'b', which sort by code because they share a font.
    const std::set<Glyph> glyphs = m_glyphs.GetGlyphs(L"baba", white12);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs.begin()->m_code, u'a');
    EXPECT_EQ(std::next(glyphs.begin())->m_code, u'b');
    EXPECT_EQ(glyphs.begin()->m_uv, m_glyphs.GetGlyph(L'a', white12).m_uv);
    EXPECT_EQ(Entries(), 2u);

    // An empty string yields nothing and draws nothing, so the issue count stays at 2.
    EXPECT_TRUE(m_glyphs.GetGlyphs(L"", white12).empty());
    EXPECT_EQ(m_ids->Issued(), 2);
}

// Glyph's operator< compares these keys in order: size, then colour (blue ahead of green ahead of
// red), then family bytes as unsigned with a shorter prefix first, then code. Each case puts a
// smaller later key against a larger earlier one, so only the earlier key can decide the result.
TEST(GlyphOrder, SizeThenBlueMajorColourThenBytewiseFamilyThenCode)
{
    const auto glyph = [](unsigned char size, Common::Rgb color, const char* family, char16_t code) {
        Glyph made;
        made.m_code = code;
        made.m_font = {family, size, color};
        return made;
    };
    const struct
    {
        const char* why;
        Glyph before;
        Glyph after;
    } cases[] = {
        {"size first", glyph(12, {255, 255, 255}, "Zz", u'z'), glyph(13, {0, 0, 0}, "A", u'a')},
        {"blue outweighs red", glyph(12, {255, 0, 0}, "A", u'z'), glyph(12, {0, 0, 1}, "A", u'a')},
        {"green outweighs red", glyph(12, {255, 0, 0}, "A", u'z'), glyph(12, {0, 1, 0}, "A", u'a')},
        {"colour before family", glyph(12, {1, 0, 0}, "Z", u'a'), glyph(12, {2, 0, 0}, "A", u'a')},
        {"shorter prefix first", glyph(12, {}, "Lat", u'z'), glyph(12, {}, "Lato", u'a')},
        {"bytes unsigned", glyph(12, {}, "\x7f", u'z'), glyph(12, {}, "\x80", u'a')},
        {"code last", glyph(12, {}, "Lato", u'a'), glyph(12, {}, "Lato", u'b')},
    };
    for (const auto& ordered : cases)
    {
        EXPECT_TRUE(ordered.before < ordered.after) << ordered.why;
        EXPECT_FALSE(ordered.after < ordered.before) << ordered.why;
    }

    // Width, UV and advance are not part of the ordering, so a placed glyph and an unplaced one
    // with the same keys are equivalent: neither is less than the other.
    Glyph placed = glyph(12, {}, "Lato", u'a');
    placed.m_width = 9;
    placed.m_uv = {0.5f, 0.5f, 0.6f, 0.6f};
    placed.m_advance = 7;
    const Glyph unplaced = glyph(12, {}, "Lato", u'a');
    EXPECT_FALSE(placed < unplaced);
    EXPECT_FALSE(unplaced < placed);
}

TEST_F(GlyphAtlases, CharactersAboveTheBasicPlaneAreDrawnAsTheReplacementCharacter)
{
    const Glyph replacement = m_glyphs.GetGlyph(L'\ufffd', white12);
    // Values wider than a char16_t, and a negative value, must all come back as U+FFFD in the same
    // atlas slot as a direct request for it.
    for (const wchar_t character : {wchar_t{0x1F600}, wchar_t{0x10000}, wchar_t{-1}})
    {
        const Glyph glyph = m_glyphs.GetGlyph(character, white12);
        EXPECT_EQ(glyph.m_code, u'\ufffd') << static_cast<long>(character);
        EXPECT_EQ(glyph.m_uv, replacement.m_uv) << static_cast<long>(character);
    }
    // Two different such characters fall onto one replacement glyph, so only one entry is ever
    // packed.
    const std::set<Glyph> glyphs = m_glyphs.GetGlyphs(L"\U0001F600\U0001F601", white12);
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs.begin()->m_code, u'\ufffd');
    EXPECT_EQ(Entries(), 1u);
    EXPECT_EQ(m_glyphs.GetKerning(L'\U0001F600', L'V', {"Lato", 40, {}}),
              m_glyphs.GetKerning(L'\ufffd', L'V', {"Lato", 40, {}}));
}

TEST_F(GlyphAtlases, CapHeightIsTheTopOfMAtTheGivenSizeAndCachesNothing)
{
    // The size argument wins over the font's own size of 12: the result equals the bitmap top of
    // 'M' loaded at 20.
    EXPECT_EQ(m_glyphs.GetCapHeight(20, white12), Lato()->LoadGlyph(u'M', 20).m_bitmapTop);
    EXPECT_GT(m_glyphs.GetCapHeight(40, white12), m_glyphs.GetCapHeight(20, white12));
    // Measuring the cap height packs nothing and issues nothing.
    EXPECT_EQ(Entries(), 0u);
    EXPECT_EQ(m_ids->Issued(), 0);
}

TEST_F(GlyphAtlases, KerningIsMeasuredAtTheRequestedSizeWhateverWasLoadedLast)
{
    const FontSpec large{"Lato", 40, {255, 255, 255}};
    // At 40 px, A followed by V kerns inward, so the value is negative.
    const std::int16_t before = m_glyphs.GetKerning(L'A', L'V', large);
    EXPECT_LT(before, 0);

    // Loading at 12 px and measuring at 20 px in between must not change later kerning at 40 px,
    // so kerning does not depend on the size the font was last used at.
    m_glyphs.GetGlyph(L'x', white12);
    EXPECT_EQ(m_glyphs.GetKerning(L'A', L'V', large), before);
    m_glyphs.GetCapHeight(20, large);
    EXPECT_EQ(m_glyphs.GetKerning(L'A', L'V', large), before);

    // At 12 px Lato's A-V kerning rounds away entirely.
    EXPECT_EQ(m_glyphs.GetKerning(L'A', L'V', white12), 0);
    EXPECT_EQ(m_glyphs.GetKerning(L'A', L'V', large), before);
    // A pair with no kerning gives 0.
    EXPECT_EQ(m_glyphs.GetKerning(L'o', L'o', large), 0);
}

TEST_F(GlyphAtlases, RequestsForAFamilyNeverOpenedNameIt)
{
    const FontSpec unknown{"Arial", 12, {255, 255, 255}};
    // Each of the four kinds of request must fail with the same message naming the family, and
    // none of them packs anything.
    const std::function<void()> requests[] = {
        [&] { m_glyphs.GetGlyph(L'A', unknown); },
        [&] { m_glyphs.GetGlyphs(L"A", unknown); },
        [&] { m_glyphs.GetCapHeight(12, unknown); },
        [&] { m_glyphs.GetKerning(L'A', L'V', unknown); },
    };
    for (const auto& request : requests)
    {
        ::Test::ExpectApplicationError(request, "No font was opened for the family 'Arial'");
    }
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(GlyphAtlases, AGlyphThatCannotBeLoadedIsNotCached)
{
    ::Test::WriteFontWithBrokenOutlines(m_installation, "content/fonts/broken.ttf");
    Fonts().OpenFont("Broken", "content/fonts/broken.ttf");
    const FontSpec broken{"Broken", 12, {255, 255, 255}};
    // The second attempt must fail in the same way as the first. A failed load therefore leaves no
    // entry that could be served later.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        ::Test::ExpectApplicationError([&] { m_glyphs.GetGlyph(L'A', broken); }, "Failed to load glyph!");
    }
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(GlyphAtlases, WithoutFontAccessOnlyCachedGlyphsAreServed)
{
    const Glyph cached = m_glyphs.GetGlyph(L'A', white12);
    // Drops the fixture's font access, so anything not already cached can't be drawn.
    m_fonts.reset();

    EXPECT_EQ(m_glyphs.GetGlyph(L'A', white12).m_uv, cached.m_uv);
    // "AAA" only needs the cached 'A'. Any request that needs a new glyph throws MissingInstance,
    // and so do cap height and kerning, which always read the font.
    EXPECT_EQ(m_glyphs.GetGlyphs(L"AAA", white12).size(), 1u);
    EXPECT_THROW(m_glyphs.GetGlyph(L'B', white12), Vyko::MissingInstance);
    EXPECT_THROW(m_glyphs.GetGlyphs(L"AB", white12), Vyko::MissingInstance);
    EXPECT_THROW(m_glyphs.GetCapHeight(12, white12), Vyko::MissingInstance);
    EXPECT_THROW(m_glyphs.GetKerning(L'A', L'V', white12), Vyko::MissingInstance);
}

TEST_F(GlyphAtlases, DistinctGlyphsNeverShareAtlasPixels)
{
    std::vector<Glyph> glyphs;
    const std::wstring text = L"The quick brown fox jumps over the lazy dog, 0123456789!";
    // Three sizes and colours give three separate sets of glyphs, all packed into one atlas.
    for (const FontSpec& font : {white12, FontSpec{"Lato", 24, {255, 80, 0}}, FontSpec{"Lato", 40, {90, 255, 120}}})
    {
        const std::set<Glyph> made = m_glyphs.GetGlyphs(text, font);
        glyphs.insert(glyphs.end(), made.begin(), made.end());
    }
    for (std::size_t first = 0; first < glyphs.size(); ++first)
    {
        for (std::size_t second = first + 1; second < glyphs.size(); ++second)
        {
            const UvRect& a = glyphs[first].m_uv;
            const UvRect& b = glyphs[second].m_uv;
            // Strict comparisons, so two rectangles that only share an edge also count as
            // overlapping.
            EXPECT_TRUE(a.m_uMax < b.m_uMin || b.m_uMax < a.m_uMin || a.m_vMax < b.m_vMin || b.m_vMax < a.m_vMin)
                << first << " overlaps " << second;
        }
    }
    const auto preview = ::Test::BuildFolder() / "screenshots" / "artkit" / "glyph_atlas_preview.png";
    // The folder is created first so the PNG has somewhere to be written; the image is kept for
    // viewing.
    std::filesystem::create_directories(preview.parent_path());
    m_glyphs.GetPixelArray()->SaveAsPng(preview.string());
}

TEST_F(GlyphAtlases, AFullAtlasRefusesNewGlyphsAndKeepsServingCachedOnes)
{
    const auto shared = GlyphAtlas::MakeShared();
    const auto image = shared->GetPixelArray();
    EXPECT_EQ(image->GetSize(), (PixelSize{512, 512}));
    EXPECT_EQ(image->GetPixel(511, 511), fill);
    // Each call returns the same pixel array pointer.
    EXPECT_EQ(shared->GetPixelArray(), image);

    FontSpec font{"Lato", 160, {255, 255, 255}};
    std::vector<Glyph> placed;
    std::string error;
    // Each red value is a new colour, so each 160 px 'W' takes a new entry. The loop stops at the
    // first error; the assert below requires that error to come before 100 tries.
    for (unsigned char red = 0; red < 100 && error.empty(); ++red)
    {
        font.m_color.m_r = red;
        try
        {
            placed.push_back(shared->GetGlyph(L'W', font));
        }
        catch (const Common::ApplicationErrorException& full)
        {
            error = full.what();
        }
    }
    ASSERT_EQ(error, "Glyph cache is full!");
    ASSERT_GT(placed.size(), 1u);
    // The colour that did not fit keeps failing.
    EXPECT_THROW(shared->GetGlyph(L'W', font), Common::ApplicationErrorException);
    for (const Glyph& glyph : placed)
    {
        // Glyphs placed before the atlas filled up are still served, in their original slots.
        EXPECT_EQ(shared->GetGlyph(L'W', glyph.m_font).m_uv, glyph.m_uv);
    }
}
} // namespace
} // namespace Tools
