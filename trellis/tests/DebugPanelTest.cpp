// The debug panel: a title bar over six lines, placed at (16, 16), whose messages go to one line
// each and whose Close only hides it.
#include "DebugPanel.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <testsupport/Printers.h>
#include <trellis/TextPanel.h>
#include <trellis/TitleBar.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using UiTest::PositionOf;
using UiTest::SizeOf;
using ::testing::ElementsAre;

class DebugPanelTest : public UiTest::WithInput
{
protected:
    // The part is found by name. The dynamic_cast to a reference throws std::bad_cast if the part
    // is not a title bar.
    Ui::ITitleBar& TitleBar() { return dynamic_cast<Ui::ITitleBar&>(UiTest::PartNamed(*m_panel, "DebugPanel/Title")); }
    Ui::ITextPanel& Lines() { return dynamic_cast<Ui::ITextPanel&>(UiTest::PartNamed(*m_panel, "DebugPanel/Panel")); }
    // Reads lines from index 0 until GetLine returns null, so the count comes from the panel
    // itself.
    std::vector<std::wstring> Texts()
    {
        std::vector<std::wstring> texts;
        for (std::uint16_t index = 0; Lines().GetLine(index); ++index)
        {
            texts.push_back(Lines().GetLine(index)->GetText());
        }
        return texts;
    }

    // Each test starts with a new panel, with empty lines and no log entries.
    boost::intrusive_ptr<Ui::IDebugPanel> m_panel = Ui::MakeDebugPanel();
};

TEST_F(DebugPanelTest, IsATitleBarOverSixLinesAtSixteenSixteen)
{
    EXPECT_THAT(UiTest::Names(m_panel->GetChildren()), ElementsAre("DebugPanel/Title", "DebugPanel/Panel"));
    EXPECT_EQ(m_panel->GetName(), "DebugPanel");
    EXPECT_EQ(m_panel->GetZ(), 4);
    EXPECT_EQ(TitleBar().GetCaption(), L"Debug");
    ASSERT_NE(TitleBar().GetCloseButton(), nullptr);
    EXPECT_EQ(TitleBar().GetCloseButton()->GetSize(), (Ui::Pixels{32, 32}));
    // The width is 24 × 16 = 384 pixels and the bar is 32 pixels high, so the lines start at y 16
    // + 32 = 48.
    EXPECT_EQ(TitleBar().GetSize(), (Ui::Pixels{24 * 16, 32}));
    EXPECT_EQ(SizeOf(Lines()).m_x, 24 * 16);
    EXPECT_EQ(Lines().GetLineCount(), 6);
    EXPECT_EQ(TitleBar().GetCloseButton()->GetZ(), 1) << "the bar is built at z 0";

    EXPECT_EQ(m_panel->GetPosition(), (Ui::Pixels{16, 16}));
    EXPECT_EQ(TitleBar().GetPosition(), (Ui::Pixels{16, 16}));
    EXPECT_EQ(PositionOf(Lines()), (Ui::Pixels{16, 48}));
    // The panel's height is the bar's 32 pixels plus the height of the lines.
    EXPECT_EQ(m_panel->GetSize(), (Ui::Pixels{24 * 16, static_cast<unsigned short>(32 + SizeOf(Lines()).m_y)}));
}

TEST_F(DebugPanelTest, AMessageReplacesOneLine)
{
    m_panel->SetMessage(L"Frame rate: 60 fps", 0);
    m_panel->SetMessage(L"Window: Tools", 1);
    m_panel->SetMessage(L"Frame rate: 59 fps", 0);
    EXPECT_THAT(Texts(), ElementsAre(L"Frame rate: 59 fps", L"Window: Tools", L"", L"", L"", L""));
    EXPECT_TRUE(m_log->Warnings().empty());
}

TEST_F(DebugPanelTest, AMessageForALineThePanelLacksIsLoggedAndChangesNothing)
{
    m_panel->SetMessage(L"Frame rate: 60 fps", 0);
    // Index 6 is one past the last line (0 to 5) and 9 lies further out. Each adds one warning and
    // leaves the texts as they were.
    m_panel->SetMessage(L"lost", 6);
    m_panel->SetMessage(L"lost", 9);
    EXPECT_THAT(Texts(), ElementsAre(L"Frame rate: 60 fps", L"", L"", L"", L"", L""));
    EXPECT_THAT(m_log->Warnings(),
                ElementsAre("Failed to set message in debug panel.", "Failed to set message in debug panel."));
}

TEST_F(DebugPanelTest, CloseOnlyHides)
{
    m_panel->SetMessage(L"Frame rate: 60 fps", 0);
    m_panel->Show();
    EXPECT_TRUE(m_panel->IsShown());
    EXPECT_TRUE(Lines().GetLine(0)->IsShown());
    m_panel->Close();
    EXPECT_FALSE(m_panel->IsShown());
    EXPECT_FALSE(Lines().IsShown());
    EXPECT_FALSE(m_panel->IsClosed());
    m_panel->Show();
    EXPECT_TRUE(m_panel->IsShown());
    EXPECT_TRUE(Lines().GetLine(0)->IsShown());
    for (Ui::IWidget* part : m_panel->GetChildren())
    {
        EXPECT_FALSE(part->IsClosed()) << part->GetName();
    }
}

TEST_F(DebugPanelTest, TheLinesStayDirectlyBelowTheBarWhenMoved)
{
    m_panel->SetMessage(L"Frame rate: 60 fps", 0);
    const Ui::Pixels line = PositionOf(*Lines().GetLine(0));
    m_panel->Move({5, 5});
    EXPECT_EQ(m_panel->GetPosition(), (Ui::Pixels{21, 21}));
    EXPECT_EQ(TitleBar().GetPosition(), (Ui::Pixels{21, 21}));
    EXPECT_EQ(PositionOf(Lines()), (Ui::Pixels{21, 53}));
    EXPECT_EQ(PositionOf(*Lines().GetLine(0)), (Ui::Pixels{static_cast<unsigned short>(line.m_x + 5),
                                                            static_cast<unsigned short>(line.m_y + 5)}));
    // SetPosition is absolute. At (100, 0) the lines sit at (100, 32).
    m_panel->SetPosition({100, 0});
    EXPECT_EQ(PositionOf(Lines()), (Ui::Pixels{100, 32}));
}

TEST_F(DebugPanelTest, StacksBothPartsFromItsZAndIgnoresStates)
{
    m_panel->SetZ(30);
    EXPECT_EQ(m_panel->GetZ(), 30);
    EXPECT_EQ(TitleBar().GetZ(), 30);
    EXPECT_EQ(Lines().GetZ(), 30);
    // The panel's depth is the larger of its parts' depths.
    EXPECT_EQ(m_panel->GetZDepth(), std::max(TitleBar().GetZDepth(), Lines().GetZDepth()));
    m_panel->SetState(2);
    // The state set is ignored; the panel keeps reporting 1.
    EXPECT_EQ(m_panel->GetState(), 1u);
    EXPECT_TRUE(m_panel->CreateLink()->IsNull());
}
} // namespace
