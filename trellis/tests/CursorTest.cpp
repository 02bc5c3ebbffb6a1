// The cursor: its export, its images, the selection frame over the button under the pointer, the
// hover repeat, and the pointer position for the camera.
#include "CursorImpl.h"
#include "WindowServices.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace
{
// Adds nothing to the factory fixture; it gives the export tests their own suite and is the base
// of the parameterised suite below.
class CursorExport : public UiTest::WithUiFactory
{
};

// The parameter is the index, into both tables of the test, of the first service taken away before
// the cursor is made.
class CursorMissingService : public CursorExport, public ::testing::WithParamInterface<std::size_t>
{
};

TEST_P(CursorMissingService, IsNamedByTheFirstOneMissing)
{
    // Indexed by the parameter, so each run expects the message for the service it removes first.
    const char* const messages[] = {"Cursor requires Artkit!", "Cursor requires Prism!",
                                    "Cursor requires Input Collector!"};
    const std::vector<std::function<void()>> removals = {[this] { m_tools.Release(); }, [this] { m_prism.Release(); },
                                                         [this] { m_collector.Release(); }};
    // Releases the service at the parameter and every one after it, so the services before it
    // stay. With parameter 1, Prism and the collector go and Artkit stays, and the expected
    // message names Prism. The cursor must therefore check its services in this order and report
    // the first one that is missing.
    for (std::size_t i = GetParam(); i < removals.size(); ++i)
    {
        removals[i]();
    }
    ::Test::ExpectApplicationError([] { std::unique_ptr<Ui::SCursor>(Ui::ManufactureCursor()); }, messages[GetParam()]);
}

// The end of the range is exclusive, so this gives the parameters 0, 1 and 2, one run per message.
INSTANTIATE_TEST_SUITE_P(Ui, CursorMissingService, ::testing::Range<std::size_t>(0, 3));

class Cursor : public UiTest::WithWindowManager
{
protected:
    // A shown button registered as a window of its own, 32 × 32 pixels.
    boost::intrusive_ptr<Ui::IButton> ShownButton(const std::string& name, const Ui::Pixels& at)
    {
        auto button = MakeButton(name, Ui::ButtonKind::Push);
        button->SetPosition(at);
        button->Show();
        // Registering the button with the window manager lets the cursor's walk under the pointer
        // find it. A shown button that is not registered would not be found.
        Windows().Show(button, 0);
        return button;
    }
    // A tracer behind the user interface: what it sees was not consumed.
    boost::intrusive_ptr<Window::ICursorTracer> Behind(int& motions)
    {
        // The callback returns true, and each motion that reaches it adds one to the caller's
        // counter.
        auto tracer = m_collector->CreateCursorTracer(200);
        // The counter is captured by reference, so the caller's int must outlive the returned
        // tracer.
        tracer->SetCallback([&motions](Vyko::two_dimensional_coordinate<short>, const Window::ModeSet&) {
            ++motions;
            return true;
        });
        return tracer;
    }

    Ui::CursorImpl& TheCursor() { return *m_cursor; }
    Ui::IFrame& Frame() { return m_cursor->GetSelectionFrame(); }

    ::Test::Registered<Ui::SCursor, Ui::CursorImpl> m_cursor =
        ::Test::Registered<Ui::SCursor, Ui::CursorImpl>::Adopt(Ui::ManufactureCursor());
};

TEST_F(Cursor, AShapeWithoutAnImageShowsTheMissingIconAndHidesThePreviousOne)
{
    EXPECT_TRUE(TheCursor().GetImageOf(Ui::CursorShape::Select).IsShown());
    // The test's name treats 7 as a shape with no image of its own. The cursor falls back to the
    // Missing image and hides the Select image shown before.
    TheCursor().SetShape(7);
    EXPECT_EQ(&TheCursor().GetImage(), &TheCursor().GetImageOf(Ui::CursorShape::Missing));
    EXPECT_TRUE(TheCursor().GetImageOf(Ui::CursorShape::Missing).IsShown());
    EXPECT_FALSE(TheCursor().GetImageOf(Ui::CursorShape::Select).IsShown());
    // The image is at z 1, below the selection frame at z 2 (checked in the frame test).
    EXPECT_EQ(TheCursor().GetImage().GetZ(), 1);
}

TEST_F(Cursor, TheImageFollowsThePointer)
{
    MoveTo(123, 45);
    EXPECT_EQ(TheCursor().GetImage().GetPosition(), (Ui::Pixels{123, 45}));
    EXPECT_EQ(TheCursor().GetPosition(), (Vyko::two_dimensional_coordinate<short>{123, 45}));
}

// The frame marks only a button that can be used; motion over the user interface stops there.
TEST_F(Cursor, TheSelectionFrameMarksTheEnabledButtonUnderThePointer)
{
    struct Case
    {
        const char* name;
        std::uint32_t state;
        int x;
        bool marked;
        bool consumed;
    };
    // The names give state 1 as enabled and 2 as disabled. With the button at x 100 and 32 pixels
    // wide, x 110 is on it and x 600 is in empty space.
    const Case cases[] = {{"enabled", 1, 110, true, true},
                          {"disabled", 2, 110, false, true},
                          {"empty space", 1, 600, false, false}};
    int motions = 0;
    const auto behind = Behind(motions);
    const auto button = ShownButton("Button", {100, 100});
    for (const Case& c : cases)
    {
        button->SetState(c.state);
        // Each case first leaves for the origin, so its own move is a fresh motion onto its
        // target.
        MoveTo(0, 0);
        // Reset after the move to the origin, so only the motion of this case is counted.
        motions = 0;
        MoveTo(c.x, 110);
        EXPECT_EQ(Frame().IsShown(), c.marked) << c.name;
        // A consumed motion never reaches the tracer behind the interface. In empty space exactly
        // one motion gets through.
        EXPECT_EQ(motions, c.consumed ? 0 : 1) << c.name;
        if (c.marked)
        {
            // The frame copies the button's rectangle and sits at z 2, above the cursor image at z
            // 1.
            EXPECT_EQ(Frame().GetPosition(), button->GetPosition()) << c.name;
            EXPECT_EQ(Frame().GetSize(), button->GetSize()) << c.name;
            EXPECT_EQ(Frame().GetZ(), 2) << c.name;
        }
    }
}

TEST_F(Cursor, TheFrameMovesToTheNextButtonButNotWithinOne)
{
    ShownButton("First", {100, 100});
    const auto second = ShownButton("Second", {200, 100});
    MoveTo(105, 105);
    // Moved aside by hand: only a new button puts it back.
    Frame().SetPosition({0, 0});

    // The pointer stays on the first button, so the frame keeps the position set by hand.
    MoveTo(110, 110);
    EXPECT_EQ(Frame().GetPosition(), (Ui::Pixels{0, 0}));

    MoveTo(205, 105);
    EXPECT_EQ(Frame().GetPosition(), second->GetPosition());
}

TEST_F(Cursor, WhileADragRunsTheFrameHidesAndMotionIsConsumed)
{
    int motions = 0;
    const auto behind = Behind(motions);
    ShownButton("Button", {100, 100});
    MoveTo(105, 105);
    ASSERT_TRUE(Frame().IsShown());

    // The flag is written and a frame is ticked before the pointer moves, so the drag is in effect
    // when the motion arrives.
    Totem().DragActive.Write(true);
    m_frames->Tick();
    motions = 0;
    // This point is over empty space, where motion without a drag reaches the tracer (the
    // empty-space case above).
    MoveTo(400, 400);

    EXPECT_FALSE(Frame().IsShown());
    EXPECT_EQ(motions, 0);
}

TEST_F(Cursor, TheNormalisedPositionSpansTheDrawableAreaAndIsZeroWhenItHasNoSize)
{
    struct Case
    {
        unsigned short width;
        unsigned short height;
        int x;
        int y;
        Vyko::two_dimensional_coordinate<float> expected;
    };
    // Each axis maps as pixel / size × 2 − 1. So x 250 of 1000 gives −0.5 and y 600 of 800 gives
    // +0.5. The y axis is not flipped. The centre gives 0 and the origin gives −1. A zero width or
    // height makes both components 0.
    const Case cases[] = {{1000, 800, 250, 600, {-0.5f, 0.5f}},
                          {1000, 800, 500, 400, {0.0f, 0.0f}},
                          {1000, 800, 0, 0, {-1.0f, -1.0f}},
                          {0, 800, 250, 600, {0.0f, 0.0f}},
                          {1000, 0, 250, 600, {0.0f, 0.0f}}};
    for (const Case& c : cases)
    {
        SetDrawableSize(c.width, c.height);
        MoveTo(c.x, c.y);
        EXPECT_EQ(TheCursor().GetNormalizedPosition(), c.expected) << c.width << " × " << c.height;
    }
}

// On the real clock: the hover pass runs at the first update after the motion, then at most
// every 50 ms while the pointer rests.
TEST_F(Cursor, UpdateHoversTheButtonAtOnceThenAtTheRepeatRate)
{
    const auto button = ShownButton("Button", {100, 100});
    int hovers = 0;
    const auto link = button->OnHovered();
    link->SetCallback([&hovers](std::uint64_t) { ++hovers; });
    MoveTo(105, 105);
    // Moving alone does not hover; the hover pass runs only in Update.
    ASSERT_EQ(hovers, 0);

    TheCursor().Update();
    EXPECT_EQ(hovers, 1);

    const auto start = std::chrono::steady_clock::now();
    const auto span = std::chrono::milliseconds(600);
    while (std::chrono::steady_clock::now() - start < span)
    {
        TheCursor().Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(hovers, 2);
    // The bound is the first hover, plus one per 50 ms elapsed, plus one for a repeat that lands
    // on a boundary. After 600 ms that allows at most 14.
    EXPECT_LE(hovers, 1 + elapsed / 50 + 1);
}

// The hover runs over every widget under the pointer; a button whose hover removes it from its
// window, which the next walk lets go of, must not end that run early or badly.
TEST_F(Cursor, AButtonThatRemovesItselfWhenHoveredOutlivesTheHover)
{
    const auto window = TitledWindow("Tool", {0, 0});
    std::uint64_t buttonId = 0;
    boost::intrusive_ptr<Ui::IUiLink> hovered;
    {
        const auto button = MakeButton("Tool/Remove", Ui::ButtonKind::Push);
        button->SetPosition({20, 50});
        buttonId = button->GetId();
        hovered = button->OnHovered();
        window->AddContent(button);
    }
    window->Show();
    Windows().Show(window, 0);
    int hovers = 0;
    // Inside the hover, the callback removes the button and starts a new walk at the same point.
    // The button can therefore be let go while its own hover is still running.
    hovered->SetCallback([&](std::uint64_t) {
        ++hovers;
        window->RemoveContent(buttonId);
        Windows().GetWidgetsAt({25, 55});
    });
    MoveTo(25, 55);

    TheCursor().Update();

    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(window->FindContent(buttonId), nullptr);
    // The link outlives the button and reads as null once the button is gone.
    EXPECT_TRUE(hovered->IsNull()) << "released once the hover is over";
}
} // namespace
