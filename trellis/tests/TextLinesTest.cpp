// Texts made from a description, and texts broken into lines of whole words that fit a width
// measured with the glyph atlas (fake glyphs, so the widths are whole numbers chosen here).
#include "Text.h"
#include "TextLines.h"
#include "UiServices.h"

#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAre;

class TextLinesTest : public UiTest::WithFakeGlyphs
{
protected:
    TextLinesTest()
    {
        // Small text: 12 pixels high, spaces of round(8.4) = 8. Letters advance 10; "n" after "o"
        // kerns by -4, so "one" is 26 wide and "two" 30.
        for (const wchar_t letter : std::wstring(L"onetw"))
        {
            m_glyphs->Define(letter, 10, 14, 10, 12);
        }
        m_glyphs->m_kerning[{L'o', L'n'}] = -4;
    }

    static std::vector<std::wstring> Wrapped(const std::wstring& text, std::uint16_t widthInCells)
    {
        std::vector<std::wstring> lines;
        for (const auto& line : Ui::CreateTextLines(text, "Caption", widthInCells, Ui::TextSize::Small))
        {
            lines.push_back(line->GetText());
        }
        return lines;
    }
};

TEST_F(TextLinesTest, WordsAreJoinedByOneSpaceWhileTheyFit)
{
    struct Case
    {
        std::wstring text;
        // Cells of 16 pixels.
        std::uint16_t widthInCells;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {L"  one   two ", 5, {L"one two "}},
        {L"one two", 4, {L"one two"}},
        {L"one two", 3, {L"one", L"two"}},
        // The trailing empty word takes a space of its own.
        {L"one two ", 4, {L"one two", L""}},
        {L"", 5, {L""}},
        {L"    ", 5, {L""}},
        {L"twotwotwo one two", 1, {L"twotwotwo", L"one", L"two"}},
        {L"one\ntwo\tone", 2, {L"one\ntwo\tone"}},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(Wrapped(entry.text, entry.widthInCells), entry.lines)
            << std::string(entry.text.begin(), entry.text.end()) << " in " << entry.widthInCells;
    }
}

TEST_F(TextLinesTest, EachLineIsATextOfItsOwnUnplaced)
{
    const auto lines = Ui::CreateTextLines(L"one two", "Caption", 3, Ui::TextSize::Large);
    ASSERT_EQ(lines.size(), 2u);
    const std::regex name(R"(Caption/\$\d+#)");
    for (const auto& line : lines)
    {
        EXPECT_TRUE(std::regex_match(line->GetName(), name)) << line->GetName();
        EXPECT_EQ(line->GetPosition(), (Ui::Pixels{0, 0}));
        EXPECT_EQ(line->GetZ(), 0);
        EXPECT_EQ(line->GetStyle(), Ui::MakeTextStyle(Ui::TextSize::Large));
    }
    EXPECT_NE(lines[0]->GetName(), lines[1]->GetName());
}

TEST_F(TextLinesTest, TheMaximumWidthIsTheCellHeightTimesTheCells)
{
    // One pixel wide, 32 high: two cells hold 64 pixels, just enough for "one two" (the text
    // height, 200 permille of twice 32, is 12 again).
    Config().Set("Ui/Font/CellSize", "{1,32}");
    Config().Set("Ui/Font/SmallPermille", "200");
    EXPECT_THAT(Wrapped(L"one two", 1), ElementsAre(L"one", L"two"));
    EXPECT_THAT(Wrapped(L"one two", 2), ElementsAre(L"one two"));
}

TEST_F(TextLinesTest, TheTextBuilderTakesTheConfiguredStyleAndChecksTheShadowColour)
{
    const auto text = Ui::MakeText(Ui::TextDescription{"Title", L"Hello", Ui::TextSize::Small, 7});
    EXPECT_EQ(text->GetName(), "Title");
    EXPECT_EQ(text->GetText(), L"Hello");
    EXPECT_EQ(text->GetZ(), 7);
    EXPECT_EQ(text->GetStyle(), (Ui::TextStyle{"Lato", 12, {250, 250, 250}}));

    Config().Set("Ui/Font/Shadow", "{5,5}");
    ::Test::ExpectApplicationError([] { Ui::MakeText(Ui::TextDescription{"Title", L"Hello", Ui::TextSize::Small, 7}); },
                                   "Failed to read configuration key: Ui/Font/Shadow.");
    ::Test::ExpectApplicationError([] { Ui::CreateTextLines(L"one", "Caption", 3, Ui::TextSize::Small); },
                                   "Failed to read configuration key: Ui/Font/Shadow.");
}
} // namespace
