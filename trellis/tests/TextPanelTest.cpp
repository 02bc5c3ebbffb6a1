// The text panel: its size and line layout from the configured cells, margins and spacing (with
// their quirks), how SetText and SetLine make its lines, and how the lines follow the panel.
#include "TextPanel.h"
#include "UiServices.h"

#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using PanelPtr = boost::intrusive_ptr<Ui::ITextPanel>;

// Builds a panel named "Log" whose lines take z 5, with its background one above at 6, as the
// stacking test shows. The 10 is its width in cells: 160 pixels at the default 16-pixel cell width
// and 200 at 20.
PanelPtr MakePanel(std::uint16_t lineCount = 3)
{
    return Ui::MakeTextPanel({"Log", lineCount, 10, 5});
}

// Reads the lines in order until GetLine returns nothing. That happens at the line count and on a
// panel with no lines yet, so an empty result means no lines were made.
std::vector<std::wstring> Lines(const Ui::ITextPanel& panel)
{
    std::vector<std::wstring> lines;
    for (std::uint16_t index = 0; panel.GetLine(index); ++index)
    {
        lines.push_back(panel.GetLine(index)->GetText());
    }
    return lines;
}

class TextPanelTest : public UiTest::WithFakeGlyphs
{
};

TEST_F(TextPanelTest, IsSizedAndLinedFromTheCellWidthAndMargins)
{
    struct Case
    {
        const char* title;
        const char* cellSize;
        const char* margin;
        Ui::Pixels size;
        std::uint8_t textSize;
        Ui::Pixels firstLine;
        unsigned short pitch;
    };
    // Each margin is the cell size × permille / 1000. The defaults give 16 × 125 / 1000 = 2 on
    // each axis, so a panel at {100, 200} has its first line at {102, 202} and each later line one
    // pitch lower.
    const Case cases[] = {
        {"defaults", "{16,16}", "{125,125}", {160, 56}, 12, {102, 202}, 14},
        // Spacing 2 and text 8 from the width 20, the margin 1 from the height 10: 2 × (3 × 10 + 2);
        // the text is 16 high (20 × 400 × 2 / 1000), the x margin 2 and the y margin 1.
        {"cells wider than high", "{20,10}", "{125,125}", {200, 64}, 16, {102, 201}, 17},
        // 16 × 7000 = 112000 is 46464 in 16 bits: a margin of 46, not 112.
        {"margin products kept to 16 bits", "{16,16}", "{1000,7000}", {160, 232}, 12, {116, 246}, 58},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.title);
        // Set before MakePanel, since the size is checked straight after the panel is built.
        Config().Set("Ui/Font/CellSize", entry.cellSize);
        Config().Set("Ui/TextPanel/MarginPermille", entry.margin);
        const auto panel = MakePanel();
        EXPECT_EQ(panel->GetSize(), entry.size);
        panel->SetPosition({100, 200});
        panel->SetText(L"one\ntwo\nthree");
        ASSERT_EQ(Lines(*panel).size(), 3u);
        for (std::uint16_t index = 0; index < 3; ++index)
        {
            const auto line = panel->GetLine(index);
            EXPECT_EQ(line->GetName(), "Log/line_" + std::to_string(index));
            EXPECT_EQ(line->GetStyle(), (Ui::TextStyle{"Lato", entry.textSize, {250, 250, 250}}));
            EXPECT_EQ(line->GetPosition(),
                      (Ui::Pixels{entry.firstLine.m_x, static_cast<unsigned short>(entry.firstLine.m_y + index * entry.pitch)}))
                << index;
        }
    }
}

TEST_F(TextPanelTest, SetTextSplitsAtLineFeedsOnlyAndKeepsTheLineCount)
{
    struct Case
    {
        std::wstring text;
        std::uint16_t lineCount;
        std::vector<std::wstring> lines;
    };
    // Only '\n' splits, so '\r' stays in its line. Segments beyond the line count are dropped,
    // fewer segments make fewer lines, and an empty text still makes one empty line.
    const Case cases[] = {
        {L"a\n\nb", 3, {L"a", L"", L"b"}},
        {L"1\n2\n3", 2, {L"1", L"2"}},
        {L"x\r\ny\r", 3, {L"x\r", L"y\r"}},
        {L"", 3, {L""}},
        {L"\n", 3, {L"", L""}},
    };
    for (const auto& entry : cases)
    {
        const auto panel = MakePanel(entry.lineCount);
        panel->SetText(entry.text);
        EXPECT_EQ(Lines(*panel), entry.lines) << entry.lineCount;
    }
}

TEST_F(TextPanelTest, SetLineOnAnEmptyPanelMakesItsLinesFirst)
{
    // The panel has two lines, so index 2 is the first index SetLine refuses.
    const auto panel = MakePanel(2);
    EXPECT_FALSE(panel->GetLine(0));
    // The first SetLine makes every line at once, leaving the lines not set empty.
    EXPECT_TRUE(panel->SetLine(L"first", 0));
    EXPECT_THAT(Lines(*panel), ElementsAre(L"first", L""));
    EXPECT_TRUE(panel->SetLine(L"second", 1));
    // Refused at the line count, with the lines already made left as they were.
    EXPECT_FALSE(panel->SetLine(L"third", 2));
    EXPECT_THAT(Lines(*panel), ElementsAre(L"first", L"second"));
    EXPECT_FALSE(panel->GetLine(2)) << "at the number of lines";
}

TEST_F(TextPanelTest, ANewLineCountCountsFromTheNextSetText)
{
    const auto panel = MakePanel(2);
    panel->SetText(L"a\nb\nc");
    // The count changes at once, but the two lines already made stay until SetText makes them
    // anew.
    panel->SetLineCount(3);
    EXPECT_EQ(panel->GetLineCount(), 3);
    EXPECT_THAT(Lines(*panel), ElementsAre(L"a", L"b"));
    panel->SetText(L"a\nb\nc");
    EXPECT_THAT(Lines(*panel), ElementsAre(L"a", L"b", L"c"));
    EXPECT_EQ(panel->GetSize().m_y, 40) << "the background keeps the height of two lines";
}

TEST_F(TextPanelTest, TheLinesFollowThePanelAndLieInFrontOfItsBackground)
{
    const auto panel = MakePanel();
    panel->SetText(L"a\nb");
    const auto children = panel->GetChildren();
    // The background comes first, then the lines in order.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->GetName(), "Log/FramedPanel");
    EXPECT_EQ(children[1], panel->GetLine(0).get());
    EXPECT_EQ(children[2], panel->GetLine(1).get());
    EXPECT_EQ(panel->GetChildren()[0]->GetZ(), 6);
    EXPECT_EQ(panel->GetLine(0)->GetZ(), 5);

    panel->SetPosition({30, 40});
    EXPECT_EQ(panel->GetPosition(), (Ui::Pixels{30, 40}));
    EXPECT_EQ(panel->GetLine(1)->GetPosition(), (Ui::Pixels{32, 56}));
    // 65535 is -1 in 16 bits, so x wraps from 30 to 29 while y moves down by 10.
    panel->Move({65535, 10});
    EXPECT_EQ(panel->GetPosition(), (Ui::Pixels{29, 50}));
    EXPECT_EQ(panel->GetLine(1)->GetPosition(), (Ui::Pixels{31, 66}));

    // The lines take the new z and the background one above it, and the depth stays 2.
    panel->SetZ(8);
    EXPECT_EQ(panel->GetChildren()[0]->GetZ(), 9);
    EXPECT_EQ(panel->GetLine(1)->GetZ(), 8);
    EXPECT_EQ(panel->GetZDepth(), 2);

    panel->Show();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->GetLine(1)->IsShown());
    panel->Close();
    EXPECT_FALSE(panel->IsShown());
    for (const Ui::IWidget* child : panel->GetChildren())
    {
        EXPECT_TRUE(child->IsClosed()) << child->GetName();
    }
}

TEST_F(TextPanelTest, UnreadableKeysAreFatalToTheBuildAndToSetText)
{
    const std::vector<std::string> buildKeys = {"Ui/Font/CellSize", "Ui/TextPanel/MarginPermille", "Ui/BackgroundColor",
                                                "Ui/BaseColor"};
    for (const auto& key : buildKeys)
    {
        // Every build key is made unreadable first, then restored one at a time, so each build
        // reports the first key in this list's order that is still unreadable.
        Config().Set(key, "{300,1,1}");
    }
    for (const auto& key : buildKeys)
    {
        ::Test::ExpectApplicationError([] { MakePanel(); }, "Failed to read configuration key: " + key + ".");
        // Restored with a value of the shape the key reads: two numbers for the size and margin,
        // three for a colour.
        Config().Set(key, key.find("Color") == std::string::npos ? "{16,16}" : "{1,2,3}");
    }
    EXPECT_EQ(m_prism->RenderableCount(), 0u) << "a refused build makes nothing";

    const auto panel = MakePanel();
    // A panel already built still fails in SetText when either of these keys is unreadable.
    for (const std::string key : {"Ui/Font/Foreground", "Ui/Font/Shadow"})
    {
        Config().Set(key, "{1,2}");
        ::Test::ExpectApplicationError([&] { panel->SetText(L"a"); }, "Failed to read configuration key: " + key + ".");
        Config().Set(key, "{1,2,3}");
    }
}
} // namespace
