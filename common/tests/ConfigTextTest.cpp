/*
 * Pins down the braced text form shared by the coordinate and colour readers and writers.
 * SplitToNumbers accepts only text that starts with '{' and ends with '}', splits it on commas,
 * trims whitespace and drops empty items. TextToCoordinate and TextToColor then require the item
 * count of the target type and refuse items that are not whole numbers in range or, for float
 * triples, not finite. The writers produce braces and commas with no blanks, and floats with nine
 * significant digits. The round-trip tests check that each written value reads back equal.
 */
#include <common/ConfigText.h>

#include <testsupport/Printers.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Pair = Vyko::two_dimensional_coordinate<unsigned short>;
using SignedPair = Vyko::two_dimensional_coordinate<short>;
using Triple = Vyko::three_dimensional_coordinate<float>;
using WholeTriple = Vyko::three_dimensional_coordinate<unsigned short>;

// An empty items list stands both for refused text and for braces with nothing in them.
struct SplitCase
{
    const char* text;
    std::vector<std::string> items;
};

TEST(SplitToNumbers, TakesTheTrimmedItemsOfABracedTextOnly)
{
    // Whitespace of any kind is trimmed from an item's ends but kept inside, so "{1 2}" is one
    // item. Empty items vanish, so "{1,,2}" keeps two items and "{,}" keeps none. A blank outside
    // the braces or a missing brace gives no items.
    const SplitCase cases[] = {
        {"{1000,1000}", {"1000", "1000"}},
        {"{ 12 , 7 }", {"12", "7"}},
        {"{\t1\n,\r2\v}", {"1", "2"}},
        {"{1,,2}", {"1", "2"}},
        {"{{1,2}}", {"1", "2"}},
        {"{1 2}", {"1 2"}},
        {"{a,b,c}", {"a", "b", "c"}},
        {"{}", {}},
        {"{,}", {}},
        {"{", {}},
        {"", {}},
        {" {1,2}", {}},
        {"{1,2} ", {}},
        {"1,2", {}},
        {"{1,2", {}},
    };
    for (const auto& entry : cases)
    {
        // Streaming the text into the failure message names the failing case, since all cases run
        // in one test.
        EXPECT_EQ(Vyko::SplitToNumbers(entry.text), entry.items) << entry.text;
    }
}

struct PairCase
{
    const char* text;
    // boost::none means the text must be refused.
    boost::optional<Pair> coordinate;
};

TEST(TextToCoordinate, ReadsExactlyTwoUnsigned16BitNumbers)
{
    // "{1,,2}" still reads as a pair because the split drops the empty item, while "{1 2,5}" fails
    // because "1 2" is one item and no number.
    const PairCase cases[] = {
        {"{1000,1000}", Pair{1000, 1000}},
        {"{ 1 , 2 }", Pair{1, 2}},
        {"{1,,2}", Pair{1, 2}},
        {"{0,65535}", Pair{0, 65535}},
        {"{+7,-0}", Pair{7, 0}},
        // A leading minus wraps modulo 65536 rather than failing.
        {"{-1,5}", Pair{65535, 5}},
        {"{65536,5}", boost::none},
        {"{1.5,5}", boost::none},
        {"{1 2,5}", boost::none},
        {"{x,5}", boost::none},
        {"{-,5}", boost::none},
        {"{1,2,3}", boost::none},
        {"{1}", boost::none},
        {"{}", boost::none},
        {"{,}", boost::none},
        {" {1,2}", boost::none},
        {"{1,2} ", boost::none},
        {"1,2", boost::none},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(Vyko::TextToCoordinate(entry.text), entry.coordinate) << entry.text;
    }
}

struct SignedPairCase
{
    const char* text;
    boost::optional<SignedPair> coordinate;
};

TEST(TextToCoordinate, ReadsExactlyTwoSigned16BitNumbers)
{
    // Signed pairs are range-checked: 32768 and -32769 lie one past each end of short and give no
    // pair, unlike the unsigned pair, where -1 wraps.
    const SignedPairCase cases[] = {
        {"{-5,20}", SignedPair{-5, 20}},
        {"{ -32768 , 32767 }", SignedPair{-32768, 32767}},
        {"{+7,-0}", SignedPair{7, 0}},
        // Out of range is no position, not a wrapped one.
        {"{70000,1}", boost::none},
        {"{32768,0}", boost::none},
        {"{0,-32769}", boost::none},
        {"{1.5,0}", boost::none},
        {"{-,0}", boost::none},
        {"{1,2,3}", boost::none},
        {"{1}", boost::none},
        {"1,2", boost::none},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(Vyko::TextToCoordinate<SignedPair>(entry.text), entry.coordinate) << entry.text;
    }
}

struct WholeTripleCase
{
    const char* text;
    boost::optional<WholeTriple> coordinate;
};

TEST(TextToCoordinate, ReadsExactlyThreeUnsigned16BitNumbers)
{
    // The count must match exactly, so two or four items are no triple.
    const WholeTripleCase cases[] = {
        {"{8,8,8}", WholeTriple{8, 8, 8}},
        {"{ 0 , 65535 , 7 }", WholeTriple{0, 65535, 7}},
        // The same wrap as the unsigned pair.
        {"{-1,0,0}", WholeTriple{65535, 0, 0}},
        {"{65536,1,1}", boost::none},
        {"{1,2.5,3}", boost::none},
        {"{1,2}", boost::none},
        {"{1,2,3,4}", boost::none},
        {"{1,x,3}", boost::none},
        {"8,8,8", boost::none},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(Vyko::TextToCoordinate<WholeTriple>(entry.text), entry.coordinate) << entry.text;
    }
}

TEST(CoordinateToText, WritesBracedDecimalsWithoutBlanks)
{
    // Numbers are written in decimal without padding, so {0,7} takes five characters.
    EXPECT_EQ(Vyko::CoordinateToText(Pair{1000, 1000}), "{1000,1000}");
    EXPECT_EQ(Vyko::CoordinateToText(Pair{0, 7}), "{0,7}");
    EXPECT_EQ(Vyko::CoordinateToText(Pair{65535, 10}), "{65535,10}");
    EXPECT_EQ(Vyko::CoordinateToText(SignedPair{-5, 20}), "{-5,20}");
    EXPECT_EQ(Vyko::CoordinateToText(SignedPair{-32768, 32767}), "{-32768,32767}");
    EXPECT_EQ(Vyko::CoordinateToText(WholeTriple{8, 8, 8}), "{8,8,8}");
    EXPECT_EQ(Vyko::CoordinateToText(WholeTriple{0, 65535, 7}), "{0,65535,7}");
    // Byte values are written as numbers, not characters: 255 appears as "255".
    EXPECT_EQ(Ui::ByteCoordinateToText({0, 255}), "{0,255}");
    EXPECT_EQ(Ui::ByteCoordinateToText({125, 7}), "{125,7}");
}

TEST(CoordinateToText, WholeNumberFormsReadBackEqual)
{
    // {0,-1} shows that a negative survives the signed round trip without the wrap the unsigned
    // reader applies.
    for (const SignedPair value : {SignedPair{-5, 20}, SignedPair{-32768, 32767}, SignedPair{0, -1}})
    {
        EXPECT_EQ(Vyko::TextToCoordinate<SignedPair>(Vyko::CoordinateToText(value)), value);
    }
    for (const WholeTriple value : {WholeTriple{8, 8, 8}, WholeTriple{0, 65535, 1}})
    {
        EXPECT_EQ(Vyko::TextToCoordinate<WholeTriple>(Vyko::CoordinateToText(value)), value);
    }
}

TEST(ThreeFloatText, WritesNineSignificantDigits)
{
    // Nine significant digits single out the float nearest -0.3, and 1.5 and -1 print short
    // because trailing zeros are dropped.
    EXPECT_EQ(Vyko::CoordinateToText(Triple{-0.3f, 1.5f, -1.0f}), "{-0.300000012,1.5,-1}");
    EXPECT_EQ(Vyko::CoordinateToText(Triple{0.05f, 0.02f, 0.0f}), "{0.0500000007,0.0199999996,0}");
    EXPECT_EQ(Vyko::CoordinateToText(Triple{0, 6, -203}), "{0,6,-203}");
    // Very large or very small magnitudes switch to exponent form: 1234567890 becomes
    // 1.23456794e+09, the nearest float.
    EXPECT_EQ(Vyko::CoordinateToText(Triple{1234567890.0f, 1e-7f, 1.10000002f}), "{1.23456794e+09,1.00000001e-07,1.10000002}");
    const float inf = std::numeric_limits<float>::infinity();
    // The writer prints nan and the infinities even though the reader refuses them, so such values
    // do not round-trip.
    EXPECT_EQ(Vyko::CoordinateToText(Triple{std::nanf(""), inf, -inf}), "{nan,inf,-inf}");
}

TEST(ThreeFloatText, EveryWrittenValueReadsBackExactly)
{
    // The smallest normal float, the largest float and the negative smallest denormal show that
    // nine digits round-trip at the ends of the range.
    const Triple values[] = {
        {-0.3f, 1.5f, -1.0f},
        {0.05f, 0.02f, 1.0f / 3.0f},
        {std::numeric_limits<float>::min(), std::numeric_limits<float>::max(), -std::numeric_limits<float>::denorm_min()},
        {1e-7f, 123456.789f, -98765.4321f},
    };
    for (const auto& value : values)
    {
        const auto text = Vyko::CoordinateToText(value);
        const auto read = Vyko::TextToCoordinate<Triple>(text);
        // ASSERT stops the loop before an empty optional is dereferenced.
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, value) << text;
    }
}

TEST(ThreeFloatText, NeedsExactlyThreeFiniteNumbers)
{
    EXPECT_EQ(Vyko::TextToCoordinate<Triple>("{ 1 , -2.5 , 3e2 }"), (Triple{1.0f, -2.5f, 300.0f}));
    // Refused are wrong counts, non-numbers, missing braces, every spelling of NaN or infinity,
    // and 1e39, which exceeds the float range.
    for (const char* text : {"{1,2}", "{1,2,3,4}", "{1,x,3}", "{1,2 3,4}", "1,2,3", "{}", "{nan,0,0}", "{0,-NaN,0}",
                             "{0,0,inf}", "{-inf,0,0}", "{0,infinity,0}", "{1e39,0,0}"})
    {
        EXPECT_FALSE(Vyko::TextToCoordinate<Triple>(text)) << text;
    }
}

struct ColorCase
{
    const char* text;
    boost::optional<Common::Rgb> color;
};

TEST(TextToColor, ReadsThreeBytes)
{
    // Channels must fit a byte: 256, -1 and decimal points are refused, while a leading plus is
    // accepted.
    const ColorCase cases[] = {
        {"{60,120,180}", Common::Rgb{60, 120, 180}},
        {"{ 1 , 2 , 3 }", Common::Rgb{1, 2, 3}},
        {"{0,0,0}", Common::Rgb{0, 0, 0}},
        {"{+255,255,255}", Common::Rgb{255, 255, 255}},
        {"{1,2}", boost::none},
        {"{1,2,3,4}", boost::none},
        {"{a,2,3}", boost::none},
        {"{1.0,2,3}", boost::none},
        // Out of the byte range is no colour, not a silently different one.
        {"{256,2,3}", boost::none},
        {"{300,2,3}", boost::none},
        {"{-1,2,3}", boost::none},
        {"{-65535,2,3}", boost::none},
        {"60,120,180", boost::none},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(Vyko::TextToColor(entry.text), entry.color) << entry.text;
    }
}

TEST(ColorToText, WritesUnsignedDecimalsAndReadsBack)
{
    EXPECT_EQ(Vyko::ColorToText({0, 0, 0}), "{0,0,0}");
    EXPECT_EQ(Vyko::ColorToText({255, 255, 255}), "{255,255,255}");
    EXPECT_EQ(Vyko::ColorToText({60, 120, 180}), "{60,120,180}");
    EXPECT_EQ(Vyko::ColorToText({255, 64, 0}), "{255,64,0}");
    // Colours at both byte ends and in between read back equal.
    for (const Common::Rgb color : {Common::Rgb{0, 0, 0}, Common::Rgb{255, 128, 7}, Common::Rgb{5, 250, 99}})
    {
        EXPECT_EQ(Vyko::TextToColor(Vyko::ColorToText(color)), color);
    }
}
} // namespace
