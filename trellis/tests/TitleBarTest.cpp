// Title bars: their parts, sizes and colours from the description and the configured cells, the
// layout at the first placement, and how they stack, show and close.
#include "TitleBar.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>
#include <trellis/Text.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using UiTest::PositionOf;
using UiTest::SizeOf;
using ::testing::ElementsAre;
using BarPtr = boost::intrusive_ptr<Ui::ITitleBar>;

class TitleBarTest : public UiTest::WithInput
{
protected:
    // Builds a bar named "Bar" with the caption "Studio". closeCells {0, 0} makes no close button,
    // and z defaults to 6.
    static BarPtr Make(Ui::Cells closeCells, std::uint16_t widthInCells, std::uint16_t z = 6)
    {
        return Ui::MakeTitleBar({"Bar", closeCells, widthInCells, Tools::IconId::CloseButtonDown,
                                 Tools::IconId::CloseButtonUp, L"Studio", z});
    }
    // Finds the caption part by name. The dynamic_cast to a reference throws std::bad_cast if that
    // part is not a text.
    static Ui::IText& Caption(Ui::ITitleBar& bar) { return dynamic_cast<Ui::IText&>(UiTest::PartNamed(bar, "Bar/Caption")); }
};

TEST_F(TitleBarTest, IsLaidOutFromTheCloseButtonAndTheWidth)
{
    struct Case
    {
        const char* title;
        Ui::Cells closeCells;
        std::uint16_t widthInCells;
        Ui::Pixels frameSize;
        Ui::Pixels barSize;
        // Right of the bar's left edge: the close button's height and a quarter of the bar's.
        int captionOffset;
    };
    // With 16-pixel cells the bar is the width in cells × 16, and the frame is the bar less the
    // close button: 224 less 32 is 192. A button 3 cells wide on a 2-cell bar widens the bar to 48
    // and leaves a frame 0 wide. The strip is 2 cells high without a button and as high as the
    // button with one.
    const Case cases[] = {
        {"no close button: the strip is two cells high", {0, 0}, 14, {224, 32}, {224, 32}, 8},
        {"square close button", {2, 2}, 14, {192, 32}, {224, 32}, 32 + 8},
        {"the caption offset counts the button's height", {2, 3}, 10, {128, 48}, {160, 48}, 48 + 12},
        {"a close button wider than the bar leaves no strip", {3, 1}, 2, {0, 16}, {48, 16}, 16 + 4},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.title);
        const auto bar = Make(entry.closeCells, entry.widthInCells);
        EXPECT_EQ(bar->GetCloseButton() != nullptr, (entry.closeCells != Ui::Cells{0, 0}));
        EXPECT_EQ(bar->GetFrame()->GetSize(), entry.frameSize);
        EXPECT_EQ(bar->GetSize(), entry.barSize);

        bar->SetPosition({100, 50});
        const int height = entry.barSize.m_y;
        const int capHeight = Caption(*bar).GetCapHeight();
        ASSERT_GT(capHeight, 0);
        // The caption is centred in the bar's height, rounding down, and lies right of the left
        // edge by the caption offset.
        EXPECT_EQ(PositionOf(Caption(*bar)),
                  (Ui::Pixels{static_cast<unsigned short>(100 + entry.captionOffset),
                              static_cast<unsigned short>(50 + (height - capHeight) / 2)}));
        // The frame sits at the bar's right end, its right edge on the bar's.
        EXPECT_EQ(bar->GetFrame()->GetPosition(), (Ui::Pixels{static_cast<unsigned short>(100 + SizeOf(*bar).m_x -
                                                                                          entry.frameSize.m_x),
                                                              50}));
        if (bar->GetCloseButton() != nullptr)
        {
            // The close button takes the bar's top-left corner.
            EXPECT_EQ(bar->GetCloseButton()->GetPosition(), (Ui::Pixels{100, 50}));
        }
        EXPECT_EQ(bar->GetPosition(), (Ui::Pixels{100, 50}));
    }
}

TEST_F(TitleBarTest, HasACloseButtonAStripAndACaptionStackedBehindIt)
{
    // The close button and frame lie one above the description's z of 6, at 7, with the caption at
    // 6.
    const auto bar = Make({2, 2}, 14, 6);
    EXPECT_THAT(UiTest::Names(bar->GetChildren()), ElementsAre("Bar/CloseButton", "Bar/Frame", "Bar/Caption"));
    Ui::IButton& close = *bar->GetCloseButton();
    EXPECT_EQ(close.GetKind(), Ui::ButtonKind::Close);
    EXPECT_EQ(close.GetSize(), (Ui::Pixels{32, 32}));
    EXPECT_EQ(close.GetZ(), 7);
    EXPECT_EQ(bar->GetFrame()->GetZ(), 7);
    EXPECT_EQ(Caption(*bar).GetZ(), 6);
    EXPECT_EQ(Caption(*bar).GetText(), L"Studio");
    EXPECT_EQ(Caption(*bar).GetStyle(), Ui::MakeTextStyle(Ui::TextSize::Large));
    // The bar reports 4 until SetZ sets it, while its parts already take their z from the
    // description.
    EXPECT_EQ(bar->GetZ(), 4) << "the bar's own z is not the description's";
    EXPECT_EQ(bar->GetName(), "Bar");
    EXPECT_EQ(bar->GetZDepth(), 2);

    // SetZ moves the caption to the new z and the close button and frame to one above it.
    bar->SetZ(20);
    EXPECT_EQ(bar->GetZ(), 20);
    EXPECT_EQ(Caption(*bar).GetZ(), 20);
    EXPECT_EQ(close.GetZ(), 21);
    EXPECT_EQ(bar->GetFrame()->GetZ(), 21);

    bar->Show();
    // The strip is drawn as a framed panel 192 × 32: the bar's 224 less the 32-pixel button.
    EXPECT_TRUE(UiTest::HoldsFramedPanel(*m_prism, {192, 32}, {60, 120, 180}, {30, 60, 90}))
        << "the strip is in the base colour, outlined in the secondary colour";
}

TEST_F(TitleBarTest, LeavesItsPartsUnplacedUntilItIsFirstPlacedOrMoved)
{
    // Built without a close button, so the caption's offset is a quarter of the 32-pixel height,
    // 8.
    const auto bar = Make({0, 0}, 10);
    // Until the bar is placed, every part stays at {0, 0}.
    for (Ui::IWidget* part : bar->GetChildren())
    {
        EXPECT_EQ(PositionOf(*part), (Ui::Pixels{0, 0})) << part->GetName();
    }
    // A first Move lays the parts out as SetPosition would, putting the caption 8 right of the
    // bar.
    bar->Move({30, 40});
    EXPECT_EQ(bar->GetPosition(), (Ui::Pixels{30, 40}));
    EXPECT_EQ(bar->GetFrame()->GetPosition(), (Ui::Pixels{30, 40}));
    EXPECT_EQ(PositionOf(Caption(*bar)).m_x, 30 + 8) << "laid out, not merely shifted";
    // 65535 is -1 in 16 bits, so x wraps from 30 to 29, and the frame moves with the bar.
    bar->Move({65535, 2});
    EXPECT_EQ(bar->GetPosition(), (Ui::Pixels{29, 42}));
    EXPECT_EQ(bar->GetFrame()->GetPosition(), (Ui::Pixels{29, 42}));
}

TEST_F(TitleBarTest, ShowsHidesAndClosesItsPartsAndIgnoresStates)
{
    const auto bar = Make({2, 2}, 8);
    bar->Show();
    EXPECT_TRUE(bar->IsShown());
    for (Ui::IWidget* part : bar->GetChildren())
    {
        EXPECT_TRUE(part->IsShown()) << part->GetName();
    }
    // States are ignored: the bar and its close button stay at state 1.
    bar->SetState(2);
    EXPECT_EQ(bar->GetState(), 1u);
    EXPECT_EQ(bar->GetCloseButton()->GetState(), 1u);

    bar->Hide();
    EXPECT_FALSE(bar->IsShown());
    bar->Close();
    // After Close, Show shows neither the bar nor its parts.
    bar->Show();
    EXPECT_FALSE(bar->IsShown());
    EXPECT_TRUE(bar->IsClosed());
    for (Ui::IWidget* part : bar->GetChildren())
    {
        EXPECT_TRUE(part->IsClosed()) << part->GetName();
        EXPECT_FALSE(part->IsShown()) << part->GetName();
    }
}

TEST_F(TitleBarTest, TheCaptionChangesThroughTheBar)
{
    const auto bar = Make({0, 0}, 8);
    bar->SetCaption(L"Tools");
    EXPECT_EQ(bar->GetCaption(), L"Tools");
    EXPECT_EQ(Caption(*bar).GetText(), L"Tools");
}

TEST_F(TitleBarTest, AnUnreadableKeyBuildsNothing)
{
    for (const std::string key : {"Ui/Font/CellSize", "Ui/BaseColor", "Ui/NormalSecondaryColor"})
    {
        SCOPED_TRACE(key);
        // "{1}" cannot be read for any of these keys. Each failure names its key, and the key is
        // restored before the next.
        Config().Set(key, "{1}");
        ::Test::ExpectApplicationError([] { Make({2, 2}, 8); }, "Failed to read configuration key: " + key + ".");
        Config().Set(key, key == "Ui/Font/CellSize" ? "{16,16}" : "{1,2,3}");
    }
    // None of the failed builds made a renderable.
    EXPECT_EQ(m_prism->RenderableCount(), 0u);
}
} // namespace
