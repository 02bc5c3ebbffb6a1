/*
 * Checks CaseInsensitiveEqual, CaseInsensitiveLess and ToAsciiString against tables of byte and
 * wide-character cases.
 */
#include <toolbelt/TextHelpers.h>

#include <gtest/gtest.h>

#include <string>

TEST(CaseInsensitive, EqualFoldsOnlyAsciiLettersAndNeedsEqualLengths)
{
    struct Case
    {
        std::string left, right;
        bool equal;
    };
    // "[" and "{", like "@" and "`", differ by 0x20 just as a letter's two cases do, but they are
    // not letters, so they must stay unequal.
    const Case cases[] = {
        {"abc", "ABC", true},       {"Wedge", "wEDGE", true}, {"", "", true},
        {"abc", "abcd", false},     {"abc", "ab", false},     {"a_c", "A_C", true},
        {"\xe9", "\xc9", false}, // only "a" to "z" fold
        {"[", "{", false},          {"@", "`", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Vyko::CaseInsensitiveEqual(c.left, c.right), c.equal) << c.left << " / " << c.right;
    }
}

TEST(CaseInsensitive, LessOrdersFoldedSignedBytesWithPrefixesFirst)
{
    struct Case
    {
        std::string left, right;
        bool less;
    };
    // Strings that are equal after folding give false in both directions, as "x" and "X" show.
    const Case cases[] = {
        {"abc", "ABD", true},
        {"ab", "abc", true},
        {"abc", "ab", false},
        {"x", "X", false},
        {"X", "x", false},
        {"", "", false},
        {"", "a", true},
        // Letters fold to upper case, so "_" (between the two cases) follows every letter.
        {"a", "_", true},
        {"_", "a", false},
        // Bytes from 128 up count as negative and come before the ASCII range.
        {"\xe9", "A", true},
        {"A", "\xe9", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Vyko::CaseInsensitiveLess(c.left, c.right), c.less) << c.left << " < " << c.right;
    }
}

TEST(ToAsciiString, KeepsCodesBelow256AndBlanksTheRest)
{
    const std::wstring wide{L'a', wchar_t(233), wchar_t(255), wchar_t(256), wchar_t(0x20AC), wchar_t(0x1F600), L'z'};

    // Codes 233 and 255 stay single bytes, while 256, 0x20AC and 0x1F600 each become one space.
    EXPECT_EQ(Vyko::ToAsciiString(wide), std::string("a\xe9\xff   z"));
}
