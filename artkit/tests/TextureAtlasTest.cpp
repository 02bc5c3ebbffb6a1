/*
 * Tests for TextureAtlas, which packs images left to right in rows and reports each entry as a UV
 * rectangle inset by half a texel. Each test builds an atlas filled with one colour, adds pattern
 * images under string keys, and then checks where each entry landed and which pixels were copied.
 * PlaceOf turns the UV rectangle back into pixel coordinates so that placements can be compared as
 * plain integers. The tests also pin down refusing images that do not fit, re-adding an existing
 * key, Clear, and the key order of GetEntries.
 */
#include "ArtkitTesting.h"
#include "TextureAtlas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tools
{
namespace
{
using TextureAtlases = ::Test::WithTotem;

constexpr Color fill{0, 0, 100, 255};

boost::intrusive_ptr<IPixelArray> Block(unsigned short width, unsigned short height)
{
    // Each pixel of a pattern image has a known PatternColor, so copied pixels can be told apart
    // from the fill.
    return ::Test::PatternImage(width, height);
}

// The top-left pixel of an entry, back from its half-texel-inset coordinates.
Vyko::two_dimensional_coordinate<int> PlaceOf(const ITextureAtlas& atlas, const std::string& key)
{
    const auto rect = atlas.Find(key);
    EXPECT_TRUE(rect.has_value()) << key;
    const PixelSize size = atlas.GetPixelArray()->GetSize();
    // The inset puts uMin at (x + 0.5) / width, so x = uMin * width - 0.5. For example, (1/1024) *
    // 512 - 0.5 = 0; lround absorbs float error.
    return {static_cast<int>(std::lround(rect->m_uMin * size.m_x - 0.5f)),
            static_cast<int>(std::lround(rect->m_vMin * size.m_y - 0.5f))};
}

using Place = Vyko::two_dimensional_coordinate<int>;

TEST_F(TextureAtlases, FirstImageGetsHalfTexelInsetCoordinates)
{
    TextureAtlas atlas({512, 512}, fill);
    ASSERT_TRUE(atlas.Add("first", Block(32, 16)));
    // For a 32x16 block in a 512 atlas: uMin = 0.5/512 = 1/1024, and uMax = (32 - 0.5)/512.
    EXPECT_EQ(atlas.Find("first"),
              (UvRect{1.0f / 1024, 1.0f / 1024, 32.0f / 512 - 1.0f / 1024, 16.0f / 512 - 1.0f / 1024}));
    ASSERT_TRUE(atlas.Add("second", Block(8, 8)));
    EXPECT_EQ(PlaceOf(atlas, "second"), (Place{32, 0}));

    const auto image = atlas.GetPixelArray();
    EXPECT_EQ(image->GetPixel(31, 15), ::Test::PatternColor(31, 15));
    // The pixels just right of and just below the block keep the fill colour.
    EXPECT_EQ(image->GetPixel(32, 15), fill);
    EXPECT_EQ(image->GetPixel(0, 16), fill);
}

TEST_F(TextureAtlases, ImagesThatDoNotFitTheRowStartANewRowBelowEverything)
{
    TextureAtlas atlas({300, 300}, fill);
    ASSERT_TRUE(atlas.Add("a", Block(100, 20)));
    ASSERT_TRUE(atlas.Add("b", Block(100, 40)));
    // The x of a new row is 0 and its y is the bottom of the tallest image in the last row. Here
    // 200 + 150 > 300, so c starts at y 40. Then d fits at 150 + 149 = 299, while e would need 301
    // and starts at y 50.
    ASSERT_TRUE(atlas.Add("c", Block(150, 10)));
    ASSERT_TRUE(atlas.Add("d", Block(149, 5)));
    ASSERT_TRUE(atlas.Add("e", Block(151, 5)));
    EXPECT_EQ(PlaceOf(atlas, "a"), (Place{0, 0}));
    EXPECT_EQ(PlaceOf(atlas, "b"), (Place{100, 0}));
    EXPECT_EQ(PlaceOf(atlas, "c"), (Place{0, 40}));
    EXPECT_EQ(PlaceOf(atlas, "d"), (Place{150, 40}));
    EXPECT_EQ(PlaceOf(atlas, "e"), (Place{0, 50}));
}

TEST_F(TextureAtlases, ImagesTooLargeForTheAtlasAreRefusedWithoutChange)
{
    TextureAtlas atlas({64, 64}, fill);
    ASSERT_TRUE(atlas.Add("row", Block(10, 40)));
    for (const PixelSize size : {PixelSize{64, 1}, PixelSize{70, 1}, PixelSize{54, 24}, PixelSize{1, 64}})
    {
        EXPECT_FALSE(atlas.Add("refused", Block(size.m_x, size.m_y))) << size.m_x << "x" << size.m_y;
    }
    EXPECT_FALSE(atlas.Find("refused"));
    // 10 + 54 = 64 was refused, but 10 + 53 = 63 fits, so an image may not reach exactly to the
    // atlas edge.
    ASSERT_TRUE(atlas.Add("fits", Block(53, 23)));
    EXPECT_EQ(PlaceOf(atlas, "fits"), (Place{10, 0}));
    EXPECT_EQ(std::distance(atlas.GetEntries().first, atlas.GetEntries().second), 2);
}

TEST_F(TextureAtlases, AddingAKeyAgainMovesItsEntry)
{
    TextureAtlas atlas({64, 64}, fill);
    ASSERT_TRUE(atlas.Add("key", Block(4, 4)));
    ASSERT_TRUE(atlas.Add("key", Block(4, 4)));
    // The old 4x4 space is not reused, and the key keeps one entry.
    EXPECT_EQ(PlaceOf(atlas, "key"), (Place{4, 0}));
    EXPECT_EQ(std::distance(atlas.GetEntries().first, atlas.GetEntries().second), 1);
}

TEST_F(TextureAtlases, ClearStartsOverAtTheTopLeftAndKeepsThePixels)
{
    TextureAtlas atlas({64, 64}, fill);
    ASSERT_TRUE(atlas.Add("old", Block(10, 10)));
    atlas.Clear();
    EXPECT_FALSE(atlas.Find("old"));
    EXPECT_EQ(atlas.GetPixelArray()->GetPixel(9, 9), ::Test::PatternColor(9, 9));
    ASSERT_TRUE(atlas.Add("new", PixelArray::Filled({2, 2}, {1, 2, 3, 4})));
    EXPECT_EQ(PlaceOf(atlas, "new"), (Place{0, 0}));
    EXPECT_EQ(atlas.GetPixelArray()->GetPixel(1, 1), (Color{1, 2, 3, 4}));
    // Only the new 2x2 area is overwritten; pixels outside it still show the old image.
    EXPECT_EQ(atlas.GetPixelArray()->GetPixel(2, 2), ::Test::PatternColor(2, 2));
}

TEST_F(TextureAtlases, EntriesComeInKeyOrder)
{
    TextureAtlas atlas({64, 64}, fill);
    for (const char* key : {"b", "ab", "a"})
    {
        ASSERT_TRUE(atlas.Add(key, Block(2, 2)));
    }
    std::vector<std::string> keys;
    for (auto entry = atlas.GetEntries().first; entry != atlas.GetEntries().second; ++entry)
    {
        keys.push_back(entry->first);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "ab", "b"}));
    EXPECT_FALSE(atlas.Find("c"));
}
} // namespace
} // namespace Tools
