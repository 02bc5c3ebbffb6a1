/*
 * Checks Window::Utf8ToWide against fixed byte sequences, including malformed ones, and checks
 * that an empty input throws.
 */
#include <portal/Utf8ToWide.h>

#include <common/ApplicationErrorException.h>

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* name;
    std::string utf8;
    std::wstring wide;

    // Lets gtest print a failing case by its name instead of its bytes.
    friend void PrintTo(const Case& value, std::ostream* stream) { *stream << value.name; }
};

class Utf8ToWideCases : public testing::TestWithParam<Case>
{
};

// A supplementary code point is expected as a single wchar_t, which needs a 32-bit wchar_t.
// Overlong, surrogate and above-U+10FFFF sequences give one U+FFFD per byte.
TEST_P(Utf8ToWideCases, Decodes)
{
    EXPECT_EQ(Window::Utf8ToWide(GetParam().utf8), GetParam().wide);
}

// Each malformed sequence gives exactly one U+FFFD and the decoding goes on after it.
INSTANTIATE_TEST_SUITE_P(
    Utf8ToWide, Utf8ToWideCases,
    testing::Values(Case{"Ascii", "abc", L"abc"}, Case{"TwoBytes", "\xC3\xA4", L"\u00E4"},
                    Case{"ThreeBytes", "\xE2\x82\xAC", L"\u20AC"},
                    Case{"FourBytesAreOneElement", "\xF0\x9F\x98\x80", std::wstring(1, wchar_t(0x1F600))},
                    Case{"LoneInvalidByte", "\xFF", L"\uFFFD"}, Case{"LoneContinuation", "a\x80z", L"a\uFFFDz"},
                    Case{"TruncatedSequenceIsOneReplacement", "\xE2\x82", L"\uFFFD"},
                    Case{"BrokenSequenceRestartsAtTheBreakingByte", "\xE2\x82" "a\xC3\xA4", L"\uFFFDa\u00E4"},
                    Case{"OverlongForm", "\xC0\xAF", L"\uFFFD\uFFFD"},
                    Case{"EncodedSurrogate", "\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},
                    Case{"AboveLastCodePoint", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Case{"ZeroByteIsText", std::string("a\0b", 3), std::wstring(L"a\0b", 3)}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Empty input is an error rather than an empty result; the message has nothing after its colon and
// space.
TEST(Utf8ToWide, EmptyTextRaisesTheDecodingError)
{
    try
    {
        Window::Utf8ToWide("");
        FAIL() << "no exception";
    }
    catch (const Common::ApplicationErrorException& error)
    {
        EXPECT_STREQ(error.what(), "Failed to decode UTF-8 string: ");
    }
}
} // namespace
