/*
 * Exercises glyph loading through a registered font access: glyph images with an empty one-pixel
 * border and white coverage, one factory per family shared by every size, the missing-character
 * glyph, bitmap fonts of each grey depth, and the errors when a font or glyph cannot be opened.
 * Most tests use the fixture that copies the installed fonts into a temporary installation and
 * enters it. The last tests render the test text picture and require a registered font access for
 * it.
 */
#include "FontTesting.h"
#include "PixelArray.h"
#include "TestText.h"

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iomanip>
#include <sstream>

namespace Tools
{
namespace
{
using FontAccess = ::Test::WithFont;

// True when every pixel is fully transparent black; an image with no pixels also counts.
bool AllTransparent(const IPixelArray& image)
{
    const PixelSize size = image.GetSize();
    for (unsigned short y = 0; y < size.m_y; ++y)
    {
        for (unsigned short x = 0; x < size.m_x; ++x)
        {
            if (image.GetPixel(x, y) != Color{0, 0, 0, 0})
            {
                return false;
            }
        }
    }
    return true;
}

TEST_F(FontAccess, SpaceIsAnEmptyTwoByTwoImageThatStillAdvances)
{
    const LoadedGlyph space = Lato()->LoadGlyph(u' ', 24);
    EXPECT_EQ(space.m_code, u' ');
    // An empty glyph still gets a 2 × 2 image, matching the one-pixel border around visible
    // glyphs.
    EXPECT_EQ(space.m_image->GetSize(), (PixelSize{2, 2}));
    EXPECT_TRUE(AllTransparent(*space.m_image));
    EXPECT_GT(space.m_advance, 0);
}

TEST_F(FontAccess, CoveredPixelsAreWhiteWithCoverageInsideAnEmptyBorder)
{
    const LoadedGlyph glyph = Lato()->LoadGlyph(u'A', 40);
    const IPixelArray& image = *glyph.m_image;
    const PixelSize size = image.GetSize();
    ASSERT_GT(size.m_x, 10);
    ASSERT_GT(size.m_y, 10);
    bool coveredOnEdge[4] = {};
    for (unsigned short y = 0; y < size.m_y; ++y)
    {
        for (unsigned short x = 0; x < size.m_x; ++x)
        {
            const Color pixel = image.GetPixel(x, y);
            // The outermost row and column on each side form the border and must be empty.
            const bool border = x == 0 || y == 0 || x == size.m_x - 1 || y == size.m_y - 1;
            // Uncovered pixels must be all zeros, not white with zero alpha.
            if (border || pixel.m_w == 0)
            {
                ASSERT_EQ(pixel, (Color{0, 0, 0, 0})) << x << "," << y;
                continue;
            }
            ASSERT_EQ(pixel, (Color{255, 255, 255, pixel.m_w})) << x << "," << y;
            // These flags record coverage in the first and last row and column inside the border.
            coveredOnEdge[0] |= x == 1;
            coveredOnEdge[1] |= y == 1;
            coveredOnEdge[2] |= x == size.m_x - 2;
            coveredOnEdge[3] |= y == size.m_y - 2;
        }
    }
    // FreeType's bitmap is tight, so each of its edges has coverage: the copy is neither shifted nor sheared.
    EXPECT_TRUE(coveredOnEdge[0] && coveredOnEdge[1] && coveredOnEdge[2] && coveredOnEdge[3]);
    // 'A' stands on the baseline.
    EXPECT_EQ(glyph.m_bitmapTop, size.m_y - 2);
    // Lato at 40 px: ascender 33, descender -8.
    EXPECT_EQ(glyph.m_lineHeight, 41);

    const LoadedGlyph descender = Lato()->LoadGlyph(u'p', 40);
    // Image height minus 2 is the bitmap's height; a glyph reaching below the baseline has its top
    // fewer rows above it, so a 30-row bitmap with 8 rows below gives a top of 22.
    EXPECT_LT(descender.m_bitmapTop, descender.m_image->GetSize().m_y - 2);
}

TEST_F(FontAccess, AllSizesShareOneFactoryAndEachLoadSetsItsSize)
{
    // The size in the request does not pick the factory: asking with 12 and with 24 yields the
    // same object.
    const auto factory = Fonts().GetGlyphFactory({"Lato", 12, {}});
    EXPECT_EQ(factory, Fonts().GetGlyphFactory({"Lato", 24, {}}));

    const LoadedGlyph small = factory->LoadGlyph(u'A', 12);
    const LoadedGlyph large = factory->LoadGlyph(u'A', 24);
    EXPECT_GT(large.m_image->GetSize().m_y, small.m_image->GetSize().m_y);
    EXPECT_GT(large.m_advance, small.m_advance);
    // Loading at 12 again after 24 gives the first image back, so each load sets its own size
    // rather than keeping the last.
    EXPECT_TRUE(factory->LoadGlyph(u'A', 12).m_image->Equals(*small.m_image));
}

TEST_F(FontAccess, CharactersTheFontLacksGetItsMissingCharacterGlyph)
{
    // Both unsupported characters give one glyph with visible pixels that differs from 'A', while
    // each still reports the code asked for.
    const LoadedGlyph missing = Lato()->LoadGlyph(u'\u4e00', 24);
    EXPECT_EQ(missing.m_code, u'\u4e00');
    EXPECT_FALSE(AllTransparent(*missing.m_image));
    EXPECT_TRUE(Lato()->LoadGlyph(u'\u4e01', 24).m_image->Equals(*missing.m_image));
    EXPECT_FALSE(Lato()->LoadGlyph(u'A', 24).m_image->Equals(*missing.m_image));
}

// A bitmap font of one 5 × 3 glyph, 'A', whose pixels hold the given levels at bitsPerPixel
// bits each, written as the text format FreeType reads without a font tool.
std::string BitmapFont(int bitsPerPixel, const std::vector<std::vector<int>>& levels)
{
    std::ostringstream font;
    font << "STARTFONT 2.1\nFONT -hewmark-tiny-medium-r-normal--5-50-72-72-c-50-iso10646-1\n"
         << "SIZE 5 72 72 " << bitsPerPixel << "\nFONTBOUNDINGBOX 5 3 0 0\n"
         << "STARTPROPERTIES 3\nPIXEL_SIZE 5\nFONT_ASCENT 3\nFONT_DESCENT 0\nENDPROPERTIES\n"
         << "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 1000 0\nDWIDTH 6 0\nBBX 5 3 0 0\nBITMAP\n";
    for (const auto& row : levels)
    {
        // Pixels from the highest bits down, each row padded to whole bytes.
        std::uint64_t bits = 0;
        int used = 0;
        for (const int level : row)
        {
            // Each level is shifted in below the earlier ones, so the first pixel ends in the
            // highest bits.
            bits = bits << bitsPerPixel | static_cast<std::uint64_t>(level);
            used += bitsPerPixel;
        }
        // Rows round up to whole bytes and the bits move to the top: at 2 bits, 5 pixels use 10
        // bits, so 2 bytes and a shift of 6; at 1 bit, 1 byte and a shift of 3; at 8 bits, 40 bits
        // fill 5 bytes exactly.
        const int bytes = (used + 7) / 8;
        bits <<= bytes * 8 - used;
        font << std::hex << std::uppercase << std::setfill('0') << std::setw(bytes * 2) << bits << std::dec << "\n";
    }
    font << "ENDCHAR\nENDFONT\n";
    return font.str();
}

TEST_F(FontAccess, BitmapGlyphsOfAnyGreyDepthBecomeCoverageInTheirPlace)
{
    for (const int bitsPerPixel : {1, 2, 4, 8})
    {
        // The largest level at each depth: 1, 3, 15 and 255 for 1, 2, 4 and 8 bits.
        const int highest = (1 << bitsPerPixel) - 1;
        std::vector<std::vector<int>> levels(3, std::vector<int>(5));
        for (int y = 0; y < 3; ++y)
        {
            for (int x = 0; x < 5; ++x)
            {
                // Every level of the depth appears, the highest in the last column.
                levels[y][x] = x == 4 ? highest : (x + 5 * y) * 37 % (highest + 1);
            }
        }
        const std::string name = "Tiny" + std::to_string(bitsPerPixel);
        // Each depth gets its own family name and file, since reopening a known name keeps its
        // earlier face.
        m_installation.WriteFile("content/fonts/" + name + ".bdf", BitmapFont(bitsPerPixel, levels));
        Fonts().OpenFont(name, "content/fonts/" + name + ".bdf");

        const LoadedGlyph glyph = Fonts().GetGlyphFactory({name, 5, {}})->LoadGlyph(u'A', 5);
        ASSERT_EQ(glyph.m_image->GetSize(), (PixelSize{7, 5})) << bitsPerPixel << " bits";
        EXPECT_EQ(glyph.m_advance, 6);
        EXPECT_EQ(glyph.m_bitmapTop, 3);
        for (unsigned short y = 0; y < 5; ++y)
        {
            for (unsigned short x = 0; x < 7; ++x)
            {
                const bool inside = x >= 1 && x <= 5 && y >= 1 && y <= 3;
                // Image pixel (x, y) inside the border shows glyph pixel (x − 1, y − 1).
                const int level = inside ? levels[y - 1][x - 1] : 0;
                // Levels scale to 0..255 rounding to nearest: at 2 bits level 1 gives (255 + 1) /
                // 3 = 85; at 4 bits level 7 gives (1785 + 7) / 15 = 119.
                const auto coverage = static_cast<unsigned char>((level * 255 + highest / 2) / highest);
                // A zero level must be fully transparent black, any other level white with its
                // coverage as alpha.
                const Color expected = level == 0 ? Color{0, 0, 0, 0} : Color{255, 255, 255, coverage};
                EXPECT_EQ(glyph.m_image->GetPixel(x, y), expected) << bitsPerPixel << " bits, pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(FontAccess, OpeningAKnownNameAgainKeepsItsFace)
{
    const auto factory = Lato();
    const LoadedGlyph before = factory->LoadGlyph(u'g', 20);
    // Reopening the name with a file that does not exist must raise no error, and the existing
    // factory and its glyphs stay as they were.
    Fonts().OpenFont("Lato", "content/fonts/no_such_font.ttf");
    EXPECT_EQ(Lato(), factory);
    EXPECT_TRUE(Lato()->LoadGlyph(u'g', 20).m_image->Equals(*before.m_image));
}

TEST_F(FontAccess, OnlyOpenedFamiliesHaveFactories)
{
    EXPECT_EQ(Fonts().GetGlyphFactory({"Arial", 12, {}}), nullptr);
    EXPECT_EQ(Fonts().GetGlyphFactory({"lato", 12, {}}), nullptr);
    ::Test::ExpectApplicationError([&] { Fonts().RequireGlyphFactory({"Arial", 12, {}}); },
                                   "No font was opened for the family 'Arial'");

    // The same file under a new name gives a separate factory, and asking again returns that same
    // one.
    Fonts().OpenFont("Second", ::Test::LatoPath);
    const auto second = Fonts().GetGlyphFactory({"Second", 12, {}});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, Lato());
    EXPECT_EQ(Fonts().GetGlyphFactory({"Second", 12, {}}), second);
}

TEST_F(FontAccess, FontFilesThatFailToOpenSayWhy)
{
    m_installation.WriteFile("content/fonts/notes.ttf", "not a font at all");
    const struct
    {
        std::string path;
        std::string error;
    } cases[] = {
        {"content/fonts/no_such_font.ttf", "Error while opening font"},
        {"content/fonts/notes.ttf", "Failed to open font file content/fonts/notes.ttf"},
    };
    for (const auto& failing : cases)
    {
        ::Test::ExpectApplicationError([&] { Fonts().OpenFont("Other", failing.path); }, failing.error);
        EXPECT_EQ(Fonts().GetGlyphFactory({"Other", 12, {}}), nullptr) << failing.path;
    }
}

TEST_F(FontAccess, GlyphsWhoseOutlineCannotBeLoadedFail)
{
    ::Test::WriteFontWithBrokenOutlines(m_installation, "content/fonts/broken.ttf");
    // The broken font opens without error; only loading a glyph outline fails.
    Fonts().OpenFont("Broken", "content/fonts/broken.ttf");
    ::Test::ExpectApplicationError([&] { Fonts().GetGlyphFactory({"Broken", 12, {}})->LoadGlyph(u'A', 20); },
                                   "Failed to load glyph!");
}

TEST(FontAccessStart, DoesNotStartWithoutItsInterfaceFont)
{
    const struct
    {
        const char* name;
        std::function<void(const ::Test::TempInstallation&)> prepare;
        std::string error;
    } cases[] = {
        {"missing", [](const auto&) {}, "Error while opening font"},
        {"not a font", [](const auto& installation) { installation.WriteFile(::Test::LatoPath, "plain text"); },
         "Failed to open font file content/fonts/Lato-regular.ttf"},
    };
    for (const auto& failing : cases)
    {
        ::Test::TempInstallation installation;
        // A fresh installation holds no fonts, so the missing case needs no preparation; it is
        // entered first so the relative font path resolves inside it.
        installation.Enter();
        failing.prepare(installation);
        ::Test::ExpectApplicationError([] { LSFreetypeAccessor fonts; }, failing.error);
    }
}

using TestText = ::Test::WithFont;

TEST_F(TestText, IsDrawnIntoA512PngOfTheTestResultsReplacingTheLastOne)
{
    const std::string path = "content/ut_result/test_text.png";
    // The earlier file must be replaced by a real PNG, or reading it back below fails.
    m_installation.WriteFile(path, "an earlier result");
    RenderTestText();

    const auto picture = PixelArray::FromFile(path);
    ASSERT_EQ(picture->GetSize(), (PixelSize{512, 512}));
    // The glyphs are copied, not blended, so each one appears exactly as loaded.
    const auto first = Lato()->LoadGlyph(u'L', 40).m_image;
    const auto second = Lato()->LoadGlyph(u'o', 40).m_image;
    EXPECT_TRUE(::Test::ShowsImageAt(*picture, 0, 0, *first));
    // The second glyph begins where the first one's image ends, at its width.
    EXPECT_TRUE(::Test::ShowsImageAt(*picture, first->GetSize().m_x, 0, *second));
    // The far corner lies outside the text and shows the opaque black background.
    EXPECT_EQ(picture->GetPixel(511, 511), (Color{0, 0, 0, 255}));

    const auto preview = ::Test::BuildFolder() / "screenshots" / "artkit" / "test_text.png";
    std::filesystem::create_directories(preview.parent_path());
    // A copy goes to the build's screenshots folder, replacing the previous run's, so the picture
    // can be looked at.
    std::filesystem::copy_file(path, preview, std::filesystem::copy_options::overwrite_existing);
}

TEST(TestTextAlone, NeedsRegisteredFontAccess)
{
    // Without the fixture no font access is registered, so rendering throws instead of drawing.
    EXPECT_THROW(RenderTestText(), Vyko::MissingInstance);
}
} // namespace
} // namespace Tools
