/*
 * Checks EncodeUtf8 with one element at each boundary of the one- to four-byte UTF-8 forms and
 * with elements that are no character. It then checks that DecodeUtf8 restores every scalar value
 * from its encoding.
 */
#include <toolbelt/Utf8.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
struct Case
{
    const char* name;
    std::wstring wide;
    std::string utf8;

    friend void PrintTo(const Case& value, std::ostream* stream) { *stream << value.name; }
};

class EncodeUtf8Cases : public testing::TestWithParam<Case>
{
};

// Surrogates and values above 0x10FFFF encode as the three bytes of U+FFFD. An embedded zero is
// kept, which is why those strings are built with explicit lengths.
TEST_P(EncodeUtf8Cases, EncodesEachElementAsItsCodePoint)
{
    EXPECT_EQ(Vyko::EncodeUtf8(GetParam().wide), GetParam().utf8);
}

// One case at each length boundary, and the elements that are no character.
INSTANTIATE_TEST_SUITE_P(
    Utf8, EncodeUtf8Cases,
    testing::Values(Case{"Ascii", L"abc", "abc"}, Case{"LastOfOneByte", L"\u007F", "\x7F"},
                    Case{"FirstOfTwoBytes", L"\u0080", "\xC2\x80"}, Case{"LastOfTwoBytes", L"\u07FF", "\xDF\xBF"},
                    Case{"FirstOfThreeBytes", L"\u0800", "\xE0\xA0\x80"},
                    Case{"LastOfThreeBytes", L"\uFFFF", "\xEF\xBF\xBF"},
                    Case{"FirstOfFourBytes", std::wstring(1, wchar_t(0x10000)), "\xF0\x90\x80\x80"},
                    Case{"LastCodePoint", std::wstring(1, wchar_t(0x10FFFF)), "\xF4\x8F\xBF\xBF"},
                    Case{"Surrogate", std::wstring(1, wchar_t(0xD800)), "\xEF\xBF\xBD"},
                    Case{"AboveLastCodePoint", std::wstring(1, wchar_t(0x110000)), "\xEF\xBF\xBD"},
                    Case{"ZeroIsText", std::wstring(L"a\0b", 3), std::string("a\0b", 3)}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(Utf8, EveryCharacterComesBackFromItsEncoding)
{
    std::wstring all;
    for (wchar_t code = 1; code <= 0x10FFFF; ++code)
    {
        // Surrogates are left out because they encode as U+FFFD and could not come back as
        // themselves.
        if (code < 0xD800 || code > 0xDFFF)
        {
            all.push_back(code);
        }
    }
    EXPECT_EQ(Vyko::DecodeUtf8(Vyko::EncodeUtf8(all)), all);
}
} // namespace
