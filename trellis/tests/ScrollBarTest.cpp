// Scroll bars: their layout and refusals, positions from the count and the travel (including the
// degenerate bars that never move), stepping by buttons, repeats and rail clicks, and the guard
// that keeps rail clicks from nesting.
#include "ScrollBar.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Orientation = Ui::ScrollBarOrientation;
using UiTest::PositionOf;
using UiTest::SizeOf;
using ::testing::ElementsAre;
using BarPtr = boost::intrusive_ptr<Ui::IScrollBar>;

// Fixture for the scroll bar tests. Its helpers build every bar from one record shape and find
// parts by their "Bar/" names, so all tests use the same part names.
class ScrollBarTest : public UiTest::WithInput
{
protected:
    // Fills a record for a bar named "Bar" with fixed icons and a z of 8. The length is the cell
    // count along the bar and 2 cells lie across it, so with 16-pixel cells a length of 12 gives a
    // bar of 192 by 32 pixels.
    static Ui::ScrollBarRecord Record(Orientation orientation, std::uint16_t length, std::uint32_t count)
    {
        Ui::ScrollBarRecord record;
        record.m_name = "Bar";
        record.m_orientation = orientation;
        record.m_incrementReleasedIcon = Tools::IconId::ArrowRightUp;
        record.m_incrementPressedIcon = Tools::IconId::ArrowRightDown;
        record.m_decrementReleasedIcon = Tools::IconId::ArrowLeftUp;
        record.m_decrementPressedIcon = Tools::IconId::ArrowLeftDown;
        record.m_handleReleasedIcon = Tools::IconId::ScrollBarHandleUp;
        record.m_handlePressedIcon = Tools::IconId::ScrollBarHandleDown;
        // Cells are given as columns then rows, so the orientation picks which of the two holds
        // the length.
        record.m_cells = orientation == Orientation::Vertical ? Ui::Cells{2, length} : Ui::Cells{length, 2};
        record.m_count = count;
        record.m_z = 8;
        return record;
    }
    static BarPtr Make(Orientation orientation, std::uint16_t length, std::uint32_t count)
    {
        return Ui::MakeScrollBar(Record(orientation, length, count));
    }
    // Cells 10 pixels wide: 16 cells make a horizontal travel of 100 pixels.
    static BarPtr MakeOverHundredPixels(std::uint32_t count)
    {
        return Make(Orientation::Horizontal, 16, count);
    }
    // Looks a part up by its full name and casts it to a button. The reference form of
    // dynamic_cast throws std::bad_cast if the part is not a button, so the rail has to be reached
    // through Rail instead.
    static Ui::IButton& Part(Ui::IScrollBar& bar, const char* suffix)
    {
        return dynamic_cast<Ui::IButton&>(UiTest::PartNamed(bar, std::string("Bar/") + suffix));
    }
    static Ui::IWidget& Rail(Ui::IScrollBar& bar) { return UiTest::PartNamed(bar, "Bar/Rail"); }

    // How often the bar told its links, with its id.
    struct Scrolls
    {
        // Subscribes on construction and keeps the link for the object's lifetime. A notice
        // carrying the bar's id adds 1 and any other id adds 1000, so a wrong id shows up as a
        // jump in the count.
        explicit Scrolls(Ui::IScrollBar& bar) : link(bar.OnScrolled())
        {
            link->SetCallback([this, id = bar.GetId()](std::uint64_t scrolled) { count += scrolled == id ? 1 : 1000; });
        }
        boost::intrusive_ptr<Ui::IUiLink> link;
        int count = 0;
    };
};

TEST_F(ScrollBarTest, LaysItsPartsOutInARowWithTheRailOverlappingEachButton)
{
    struct Case
    {
        Orientation orientation;
        Ui::Pixels railSize;
        Ui::Pixels barSize;
        // Along the bar: decrement, handle, rail, increment.
        std::vector<int> starts;
    };
    // 12 cells long with 2-cell buttons: a rail of 8 cells and 2 pixels.
    const Case cases[] = {
        {Orientation::Horizontal, {130, 32}, {192, 32}, {0, 32, 31, 160}},
        {Orientation::Vertical, {32, 130}, {32, 192}, {0, 32, 31, 160}},
    };
    // With 16-pixel cells each button is 32 pixels long. The decrement starts at 0, the handle at
    // 32 and the rail at 31, so the rail's 130 pixels run to 161 and overlap each button by one
    // pixel, with the increment starting at 160.
    for (const auto& entry : cases)
    {
        const auto bar = Make(entry.orientation, 12, 10);
        // Children come in creation order, which is not the order along the bar checked below.
        EXPECT_THAT(UiTest::Names(bar->GetChildren()),
                    ElementsAre("Bar/Increment", "Bar/Decrement", "Bar/Handle", "Bar/Rail"));
        EXPECT_EQ(SizeOf(Rail(*bar)), entry.railSize);
        EXPECT_EQ(bar->GetSize(), entry.barSize);
        const bool vertical = entry.orientation == Orientation::Vertical;
        std::vector<int> starts;
        for (const char* name : {"Decrement", "Handle", "Rail", "Increment"})
        {
            const Ui::Pixels at = PositionOf(UiTest::PartNamed(*bar, std::string("Bar/") + name));
            // Across the bar, every part starts flush with the bar's edge.
            EXPECT_EQ(vertical ? at.m_x : at.m_y, 0) << name;
            starts.push_back(vertical ? at.m_y : at.m_x);
        }
        EXPECT_EQ(starts, entry.starts);
        EXPECT_EQ(bar->GetOrientation(), entry.orientation);
    }
}

TEST_F(ScrollBarTest, HasButtonsOfTheirKindsAndTheRailBehindTheHandle)
{
    const auto bar = Make(Orientation::Horizontal, 12, 10);
    EXPECT_EQ(Part(*bar, "Increment").GetKind(), Ui::ButtonKind::Push);
    EXPECT_EQ(Part(*bar, "Decrement").GetKind(), Ui::ButtonKind::Push);
    EXPECT_EQ(Part(*bar, "Handle").GetKind(), Ui::ButtonKind::ScrollHandle);
    // The handle keeps the record's z of 8 while the rail sits two higher at 10. SetZ keeps that
    // same gap, giving 20 and 22.
    EXPECT_EQ(Part(*bar, "Handle").GetZ(), 8);
    EXPECT_EQ(Rail(*bar).GetZ(), 10);
    EXPECT_EQ(bar->GetZDepth(), 4);
    bar->SetZ(20);
    EXPECT_EQ(Part(*bar, "Increment").GetZ(), 20);
    EXPECT_EQ(Part(*bar, "Decrement").GetZ(), 20);
    EXPECT_EQ(Part(*bar, "Handle").GetZ(), 20);
    EXPECT_EQ(Rail(*bar).GetZ(), 22);

    bar->Show();
    EXPECT_TRUE(bar->IsShown());
    EXPECT_TRUE(UiTest::HoldsFramedPanel(*m_prism, {130, 32}, {15, 30, 45}, {60, 120, 180}))
        << "the rail is in the background colour, outlined in the base colour";
    EXPECT_NE(m_prism->Renderable("Bar/Increment/ReleasedIcon", Vulkan::RenderedContentKind::OverlayTexturedTriangles),
              nullptr);
}

TEST_F(ScrollBarTest, ABarNoLongerThanThreeButtonsIsRefused)
{
    ::Test::ExpectApplicationError([] { Make(Orientation::Horizontal, 6, 10); },
                                   "Failed to create a scrollbar. No Usable length!");
    ::Test::ExpectApplicationError([] { Make(Orientation::Vertical, 6, 10); },
                                   "Failed to create a scrollbar. No Usable height!");
    // Neither refused build leaves anything with the renderer.
    EXPECT_EQ(m_prism->RenderableCount(), 0u);
    // Seven cells leave one 16-pixel cell for the rail, which with its two extra pixels is 50
    // long.
    EXPECT_EQ(SizeOf(Rail(*Make(Orientation::Vertical, 7, 10))), (Ui::Pixels{32, 50}));
}

TEST_F(ScrollBarTest, AnUnreadableKeyBuildsNothing)
{
    for (const std::string key : {"Ui/Font/CellSize", "Ui/BackgroundColor", "Ui/BaseColor"})
    {
        SCOPED_TRACE(key);
        // Only the key under test is broken at a time, because the previous key is set back to a
        // readable value before the loop moves on. Without that, the earlier key would be the one
        // named in the error.
        Config().Set(key, "{1}");
        ::Test::ExpectApplicationError([] { Make(Orientation::Horizontal, 12, 10); },
                                       "Failed to read configuration key: " + key + ".");
        Config().Set(key, key == "Ui/Font/CellSize" ? "{16,16}" : "{1,2,3}");
    }
    EXPECT_EQ(m_prism->RenderableCount(), 0u);
}

TEST_F(ScrollBarTest, StepsReportTheChangeAndTellTheLinksOnce)
{
    Config().Set("Ui/Font/CellSize", "{10,10}");
    const auto bar = MakeOverHundredPixels(11);
    Scrolls scrolls(*bar);
    EXPECT_EQ(bar->GetCount(), 11u);
    // Increment returns the change negated and Decrement returns it as is, so moving toward the
    // end gives negative numbers.
    EXPECT_EQ(bar->Increment(0), -1);
    EXPECT_EQ(bar->GetScrollPosition(), 1u);
    EXPECT_EQ(scrolls.count, 1);
    EXPECT_EQ(bar->Increment(25), -3) << "10 pixels a position: 2.5 positions from 1 round to 4";
    EXPECT_EQ(bar->GetScrollPosition(), 4u);
    EXPECT_EQ(bar->Decrement(0), 1);
    // Only steps that move the position notify. The two steps at an end below return 0, so the
    // count is 5 after five moves.
    EXPECT_EQ(scrolls.count, 3);

    // From position 3, 1000 pixels would be 100 positions, but the position clamps at 10, so the
    // change is 7.
    EXPECT_EQ(bar->Increment(1000), -7);
    EXPECT_EQ(bar->GetScrollPosition(), 10u);
    EXPECT_EQ(bar->Increment(0), 0) << "at the last position";
    EXPECT_EQ(bar->Decrement(1000), 10);
    EXPECT_EQ(bar->Decrement(0), 0) << "at position 0";
    EXPECT_EQ(scrolls.count, 5);
}

// A step past the end stops at the last position the bar reports, so every step back from there
// counts in full, however the end was reached.
TEST_F(ScrollBarTest, StepsBackFromTheEndCountInFull)
{
    Config().Set("Ui/Font/CellSize", "{10,10}");
    // Each way of reaching the end runs on a fresh bar, so the steps back below start from the
    // same state.
    const struct
    {
        const char* how;
        std::function<void(Ui::IScrollBar&)> toTheEnd;
    } ends[] = {
        {"a long step", [](Ui::IScrollBar& bar) { bar.Increment(1000); }},
        {"a rail click far past the handle", [](Ui::IScrollBar& bar) { Rail(bar).Actuate({500, 5}); }},
    };
    for (const auto& end : ends)
    {
        SCOPED_TRACE(end.how);
        const auto bar = MakeOverHundredPixels(11);
        end.toTheEnd(*bar);
        // ASSERT, so the steps back are only checked from the last position, 10 of 11.
        ASSERT_EQ(bar->GetScrollPosition(), 10u);
        EXPECT_EQ(bar->GetCount(), 11u);

        // From 10, each button step back moves one whole position, to 9 and then 8.
        EXPECT_EQ(bar->Decrement(0), 1);
        EXPECT_EQ(bar->Decrement(0), 1);
        EXPECT_EQ(bar->Decrement(25), 2) << "2.5 positions from 8 round to 6";
        EXPECT_EQ(bar->GetScrollPosition(), 6u);
    }
}

TEST_F(ScrollBarTest, MorePositionsThanPixelsStepByThePositionsPerPixel)
{
    Config().Set("Ui/Font/CellSize", "{10,10}");
    const auto bar = MakeOverHundredPixels(1001);
    // 1001 positions over 100 pixels is 10 positions a pixel, and a button step with no distance
    // moves one pixel's worth.
    EXPECT_EQ(bar->Increment(0), -10);
    // A distance in pixels is multiplied by the step size as well: 3 × 10 × 10.
    EXPECT_EQ(bar->Increment(3), -300);
    EXPECT_EQ(bar->GetScrollPosition(), 310u);
}

TEST_F(ScrollBarTest, TheHandleFollowsThePositionAlongTheRail)
{
    struct Case
    {
        Orientation orientation;
        std::uint32_t count;
        // After each step.
        std::vector<int> handle;
    };
    // A travel of 96 pixels; the last position puts the handle one travel along the rail.
    const Case cases[] = {
        {Orientation::Horizontal, 4, {31 + 32, 31 + 64, 31 + 96, 31 + 96}},
        {Orientation::Vertical, 4, {31 + 32, 31 + 64, 31 + 96, 31 + 96}},
        {Orientation::Horizontal, 97, {31 + 1, 31 + 2, 31 + 3, 31 + 4}},
        // 0.096 pixels a position, 10.4 positions a step: positions 10, 21, 31 and 42, truncated.
        {Orientation::Horizontal, 1001, {31 + 0, 31 + 2, 31 + 2, 31 + 4}},
    };
    // With 12 cells of 16 pixels, the rail is 130 long and the handle 32, leaving 96 to travel.
    // Count 4 gives 32 pixels a position and count 97 gives one pixel a position, and a step past
    // the last position leaves the handle where it was.
    for (const auto& entry : cases)
    {
        const bool vertical = entry.orientation == Orientation::Vertical;
        // How far along the bar the handle starts.
        const auto handleAlong = [&](const Ui::IScrollBar& bar) {
            const Ui::Pixels at = bar.GetPosition();
            const Ui::Pixels handle = PositionOf(UiTest::PartNamed(bar, "Bar/Handle"));
            // The handle must stay level with the bar across it. The lambda returns only its
            // offset along the bar, so the bar's own position cancels out.
            EXPECT_EQ(vertical ? handle.m_x : handle.m_y, vertical ? at.m_x : at.m_y);
            return vertical ? handle.m_y - at.m_y : handle.m_x - at.m_x;
        };
        const auto bar = Make(entry.orientation, 12, entry.count);
        // Placing the bar away from the origin checks that the handle offset is measured from the
        // bar and not from 0.
        bar->SetPosition({200, 300});
        EXPECT_EQ(handleAlong(*bar), 32) << "the build position, one pixel along from position 0's";
        std::vector<int> handle;
        for (std::size_t step = 0; step < entry.handle.size(); ++step)
        {
            bar->Increment(0);
            handle.push_back(handleAlong(*bar));
        }
        EXPECT_EQ(handle, entry.handle);
        // A distance far beyond the travel clamps to position 0, which puts the handle at 31, the
        // rail's start.
        bar->Decrement(100000);
        EXPECT_EQ(handleAlong(*bar), 31);
    }
}

TEST_F(ScrollBarTest, ABarOfOnePositionNeverMoves)
{
    // A count of 0 is taken as 1, so both bars report one position and nothing can move.
    for (const std::uint32_t count : {0u, 1u})
    {
        const auto bar = Make(Orientation::Horizontal, 12, count);
        Scrolls scrolls(*bar);
        EXPECT_EQ(bar->GetCount(), 1u);
        EXPECT_EQ(bar->Increment(0), 0);
        EXPECT_EQ(bar->Increment(500), 0);
        EXPECT_EQ(bar->Decrement(500), 0);
        // A press followed by ten hovers would step a movable bar more than once, so seeing no
        // change shows the repeat path stops too.
        Part(*bar, "Increment").Press();
        for (int hover = 0; hover < 10; ++hover)
        {
            Part(*bar, "Increment").Hover();
        }
        EXPECT_EQ(bar->GetScrollPosition(), 0u);
        // The handle stays at its build offset of 32 and is never moved to position 0's 31.
        EXPECT_EQ(PositionOf(Part(*bar, "Handle")), (Ui::Pixels{32, 0}));
        EXPECT_EQ(scrolls.count, 0);
    }
}

TEST_F(ScrollBarTest, ABarWithoutTravelJumpsBetweenItsEnds)
{
    // Cells 0 pixels wide: nothing to travel, so infinitely many positions per pixel.
    Config().Set("Ui/Font/CellSize", "{0,16}");
    // With no travel, Increment(0) jumps straight to the last position, 49 of 50, and any
    // Decrement returns the whole 49.
    const auto bar = Make(Orientation::Horizontal, 12, 50);
    EXPECT_EQ(bar->Increment(0), -49);
    EXPECT_EQ(bar->Decrement(3), 49);
    EXPECT_EQ(PositionOf(Part(*bar, "Handle")), (Ui::Pixels{65535, 0})) << "on the rail, one pixel left of 0";
    // A vertical bar measures along the 16-pixel cell height, so it has travel, yet with one
    // position it still does not move.
    const auto single = Make(Orientation::Vertical, 12, 1);
    EXPECT_EQ(single->Increment(0), 0);
}

TEST_F(ScrollBarTest, ButtonsStepWhenPressedAndAgainEveryRepeatPeriodOfHoversWhilePressed)
{
    struct Case
    {
        const char* title;
        std::uint32_t count;
        const char* button;
        // Position after the press and after each of the next six hovers.
        std::vector<std::uint32_t> positions;
    };
    // Over 100 pixels: count 11 is 10 pixels a position (period 5), count 41 2.5 (period 2),
    // count 201 0.5 (period 1, and two positions a step).
    const Case cases[] = {
        {"period 5", 11, "Increment", {1, 1, 1, 1, 1, 2, 2}},
        {"period 2", 41, "Increment", {1, 1, 2, 2, 3, 3, 4}},
        {"period 1", 201, "Increment", {2, 4, 6, 8, 10, 12, 14}},
        {"toward 0", 11, "Decrement", {9, 9, 9, 9, 9, 8, 8}},
    };
    Config().Set("Ui/Font/CellSize", "{10,10}");
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.title);
        const auto bar = MakeOverHundredPixels(entry.count);
        // For the decrement case the bar goes to the end, one step back and forward again, so the
        // press starts from position 10.
        if (std::string(entry.button) == "Decrement")
        {
            bar->Increment(1000);
            bar->Decrement(0);
            bar->Increment(0);
        }
        Ui::IButton& button = Part(*bar, entry.button);
        std::vector<std::uint32_t> positions;
        // The press steps at once. The hovers that follow step again only once every period; for
        // example, period 5 holds at 1 for four hovers and reaches 2 on the fifth.
        button.Press();
        positions.push_back(bar->GetScrollPosition());
        for (int hover = 0; hover < 6; ++hover)
        {
            button.Hover();
            positions.push_back(bar->GetScrollPosition());
        }
        EXPECT_EQ(positions, entry.positions);
        // After release, a hover must not step, whatever the case's period.
        button.Release();
        button.Hover();
        EXPECT_EQ(bar->GetScrollPosition(), entry.positions.back()) << "only while pressed";
    }
}

TEST_F(ScrollBarTest, ARailClickMovesTheHandlesCentreToTheClick)
{
    struct Case
    {
        const char* title;
        Orientation orientation;
        // Along the bar, from the handle's start.
        int click;
        int change;
    };
    // One position a pixel over a travel of 96 and a handle of 32 at position 40, 71 pixels along.
    const Case cases[] = {
        {"right of the handle", Orientation::Horizontal, 64, 64 - 16},
        {"left of the handle", Orientation::Horizontal, -21, -(16 + 21)},
        {"on the handle", Orientation::Horizontal, 20, 0},
        {"just past the handle", Orientation::Horizontal, 33, 33 - 16},
        {"below the handle", Orientation::Vertical, 64, 64 - 16},
        {"above the handle", Orientation::Vertical, -21, -(16 + 21)},
        {"on the handle's upper half", Orientation::Vertical, 5, 0},
        {"on the handle's lower half", Orientation::Vertical, 30, 0},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.title);
        // 97 positions over 96 pixels gives one position a pixel, so position 40 puts the handle
        // 31 + 40 = 71 along.
        const auto bar = Make(entry.orientation, 12, 97);
        bar->Increment(40);
        ASSERT_EQ(bar->GetScrollPosition(), 40u);
        const Ui::Pixels handle = PositionOf(Part(*bar, "Handle"));
        const bool vertical = entry.orientation == Orientation::Vertical;
        ASSERT_EQ(vertical ? handle.m_y : handle.m_x, 71);
        // Coordinates are unsigned short, so the click is cast; a click 21 before the handle lands
        // at 50. The handle's centre is 16 in, so a click 64 along moves it by 48, while a click
        // inside the handle moves nothing.
        const auto along = static_cast<unsigned short>(71 + entry.click);
        Rail(*bar).Actuate(vertical ? Ui::Pixels{10, along} : Ui::Pixels{along, 10});
        EXPECT_EQ(static_cast<int>(bar->GetScrollPosition()) - 40, entry.change);
        EXPECT_FALSE(Rail(*bar).GetActuation(false)) << "the click was read";
    }
}

TEST_F(ScrollBarTest, ARailClickStartedWhileAnotherRunsIsIgnored)
{
    const auto first = Make(Orientation::Horizontal, 12, 97);
    const auto second = Make(Orientation::Horizontal, 12, 97);
    const auto link = first->OnScrolled();
    // First's notice clicks second's rail while first's own rail click is still being handled, and
    // that nested click is refused.
    link->SetCallback([&](std::uint64_t) { Rail(*second).Actuate({150, 0}); });
    Rail(*first).Actuate({150, 0});
    EXPECT_GT(first->GetScrollPosition(), 0u);
    EXPECT_EQ(second->GetScrollPosition(), 0u);
    // The refused click is not read, so second's rail still holds it.
    EXPECT_TRUE(Rail(*second).GetActuation(false)) << "left unread";

    link->Clear();
    // With the callback cleared, this click starts on its own and is handled.
    Rail(*second).Actuate({150, 0});
    EXPECT_GT(second->GetScrollPosition(), 0u) << "the guard was let go";
}

TEST_F(ScrollBarTest, AScrolledLinkMayLetGoOfTheBar)
{
    auto bar = Make(Orientation::Horizontal, 12, 97);
    const auto link = bar->OnScrolled();
    // The callback drops the test's reference to the bar while the press is still notifying, so
    // nothing here touches the bar or its parts after the press.
    link->SetCallback([&](std::uint64_t) { bar.reset(); });
    Ui::IButton& increment = Part(*bar, "Increment");
    const auto released = increment.OnReleased();
    increment.Press();
    EXPECT_EQ(bar, nullptr);
    EXPECT_TRUE(released->IsNull()) << "the bar and its parts are gone";
}

TEST_F(ScrollBarTest, MovesShowsAndClosesAsOne)
{
    const auto bar = Make(Orientation::Vertical, 12, 10);
    bar->SetPosition({5, 7});
    // Setting the same position twice must not shift the bar.
    bar->SetPosition({5, 7});
    // The y offset of 65535 wraps to -1 in 16-bit coordinates, so {5,7} moves to {6,6}. The rail
    // then sits 31 along at 37 and the increment 160 along at 166.
    bar->Move({1, 65535});
    EXPECT_EQ(bar->GetPosition(), (Ui::Pixels{6, 6}));
    EXPECT_EQ(PositionOf(Rail(*bar)), (Ui::Pixels{6, 37}));
    EXPECT_EQ(PositionOf(Part(*bar, "Increment")), (Ui::Pixels{6, 166}));
    EXPECT_EQ(bar->GetSize(), (Ui::Pixels{32, 192}));

    bar->Show();
    for (Ui::IWidget* part : bar->GetChildren())
    {
        EXPECT_TRUE(part->IsShown()) << part->GetName();
    }
    bar->Close();
    EXPECT_TRUE(bar->IsClosed());
    EXPECT_FALSE(bar->IsShown());
    // Close does more than hide the bar: every part reports closed as well.
    for (Ui::IWidget* part : bar->GetChildren())
    {
        EXPECT_TRUE(part->IsClosed()) << part->GetName();
    }
}
} // namespace
