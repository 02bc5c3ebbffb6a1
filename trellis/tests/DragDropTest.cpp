// Dragging windows by their title bars and scroll bars by their handles while the left button is
// held, as the window manager starts the drags on its left press.
#include "DragDropManager.h"
#include "TitleBar.h"
#include "WindowServices.h"

#include <testsupport/FakeUserInterface.h>
#include <testsupport/Printers.h>
#include <trellis/WithinReach.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A vertical bar of 16 × 160 pixels at (300, 100) with its handle at (300, 140), 16 × 16; it
// records the steps it is asked for instead of taking them.
class FakeHandle final : public ::Test::NeutralWidget<Ui::IButton>
{
public:
    bool IsShown() const override { return true; }
    Ui::Pixels GetPosition() const override { return {300, 140}; }
    Ui::Pixels GetSize() const override { return {16, 16}; }
    boost::intrusive_ptr<Ui::IUiLink> OnPressed() override { return nullptr; }
    boost::intrusive_ptr<Ui::IUiLink> OnReleased() override { return nullptr; }
    boost::intrusive_ptr<Ui::IUiLink> OnHoveredPressed() override { return nullptr; }
    boost::intrusive_ptr<Ui::IUiLink> OnHovered() override { return nullptr; }
    bool IsReleased() const override { return !m_pressed; }
    void Press() override { m_pressed = true; }
    void Release() override { m_pressed = false; }
    void Hover() override {}
    Ui::ButtonKind GetKind() const override { return Ui::ButtonKind::ScrollHandle; }

    bool m_pressed = false;
};

class FakeScrollBar final : public ::Test::NeutralWidget<Ui::IScrollBar>
{
public:
    std::uint64_t GetId() const override { return 77; }
    bool IsShown() const override { return true; }
    Ui::Pixels GetPosition() const override { return {300, 100}; }
    Ui::Pixels GetSize() const override { return {16, 160}; }
    std::vector<Ui::IWidget*> GetChildren() const override { return {m_handle.get()}; }
    std::vector<Ui::IWidget*> GetChildren() override { return {m_handle.get()}; }
    std::uint32_t GetScrollPosition() const override { return 0; }
    std::uint32_t GetCount() const override { return 10; }
    std::int32_t Increment(std::uint32_t pixels) override
    {
        m_steps.push_back(static_cast<int>(pixels));
        return 0;
    }
    std::int32_t Decrement(std::uint32_t pixels) override
    {
        m_steps.push_back(-static_cast<int>(pixels));
        return 0;
    }
    Ui::ScrollBarOrientation GetOrientation() const override { return Ui::ScrollBarOrientation::Vertical; }
    boost::intrusive_ptr<Ui::IUiLink> OnScrolled() override { return nullptr; }

    boost::intrusive_ptr<FakeHandle> m_handle{new FakeHandle()};
    std::vector<int> m_steps;
};

class DragDrop : public UiTest::WithWindowManager
{
protected:
    // The cursor moves while the button is held; the next dispatch holds it there.
    void HoldAt(int x, int y)
    {
        MoveTo(x, y);
        Dispatch();
    }
    void ReleaseAndTick()
    {
        Release();
        Dispatch();
    }
};

TEST_F(DragDrop, AWindowFollowsItsTitleBarWithEveryPart)
{
    const auto window = TitledWindow("Window", {100, 100});
    const auto content = Panel("Content", {120, 150}, {20, 20});
    window->AddContent(content);
    window->Show();
    Windows().Show(window, 0);

    MoveTo(150, 110);
    Press();
    HoldAt(160, 105);
    EXPECT_TRUE(DragActive());
    EXPECT_EQ(window->GetPosition(), (Ui::Pixels{110, 95}));
    EXPECT_EQ(content->GetPosition(), (Ui::Pixels{130, 145}));

    ReleaseAndTick();
    EXPECT_FALSE(DragActive());
    EXPECT_EQ(Windows().GetDragDrop().GetState(), Ui::DragKind::Idle);
}

// While the button is held the pointer may leave the drawable area (800 × 600); the window stops
// where a square of 16 pixels of its bar's strip (224 × 32 at the window's top, or 192 × 32 right
// of a close button) stays inside, and follows the pointer again once it comes back.
TEST_F(DragDrop, AWindowDraggedPastAnEdgeKeepsPartOfItsTitleBarInside)
{
    const struct
    {
        const char* edge;
        Ui::Cells closeButton;
        Ui::SignedPixels to;
        Ui::SignedPixels kept;
    } drags[] = {
        {"left", {0, 0}, {-500, 110}, {16 - 224, 100}},
        {"right", {0, 0}, {1500, 110}, {800 - 16, 100}},
        {"top", {0, 0}, {150, -300}, {100, 16 - 32}},
        {"bottom", {0, 0}, {150, 900}, {100, 600 - 16}},
        // Not the close button alone, which would close the window rather than drag it.
        {"right, with a close button", {2, 2}, {1500, 110}, {800 - 16 - 32, 100}},
    };
    for (const auto& drag : drags)
    {
        SCOPED_TRACE(drag.edge);
        const auto window = TitledWindow("Window", {100, 100}, drag.closeButton);
        window->Show();
        Windows().Show(window, 0);

        MoveTo(150, 110);
        Press();
        HoldAt(drag.to.m_x, drag.to.m_y);
        const auto kept = window->GetPosition();
        EXPECT_EQ((Ui::SignedPixels{static_cast<short>(kept.m_x), static_cast<short>(kept.m_y)}), drag.kept);
        EXPECT_TRUE(Ui::IsWithinReach(*window, {800, 600}));
        HoldAt(160, 120);
        ReleaseAndTick();
        EXPECT_EQ(window->GetPosition(), (Ui::Pixels{110, 110})) << "back with the pointer";
        Windows().Close(window->GetId());
    }
}

TEST_F(DragDrop, AWindowOutOfReachIsOneWithoutASquareOfItsBarInside)
{
    const auto window = TitledWindow("Window", {0, 0});
    window->Show();
    const struct
    {
        Ui::SignedPixels at;
        bool withinReach;
    } places[] = {
        {{16 - 224, 0}, true}, {{15 - 224, 0}, false}, {{784, 584}, true}, {{785, 0}, false}, {{0, -17}, false},
    };
    for (const auto& place : places)
    {
        window->SetPosition({static_cast<unsigned short>(place.at.m_x), static_cast<unsigned short>(place.at.m_y)});
        EXPECT_EQ(Ui::IsWithinReach(*window, {800, 600}), place.withinReach) << place.at.m_x << ", " << place.at.m_y;
    }
}

TEST_F(DragDrop, AWindowThatIsATitleBarDragsFromAnyPoint)
{
    auto bar = Ui::MakeTitleBar({"Bar", {2, 2}, 10, Tools::IconId::CloseButtonDown, Tools::IconId::CloseButtonUp, L"Bar", 0});
    bar->SetPosition({100, 100});
    bar->Show();
    Windows().Show(bar, 0);

    // On the close button, outside the caption's frame.
    MoveTo(104, 104);
    Press();
    HoldAt(114, 99);
    ReleaseAndTick();

    EXPECT_EQ(bar->GetPosition(), (Ui::Pixels{110, 95}));
}

TEST_F(DragDrop, AScrollHandleScrollsByTheTravelAlongItsBar)
{
    const boost::intrusive_ptr<FakeScrollBar> bar{new FakeScrollBar()};
    Windows().Show(bar, 0);

    MoveTo(305, 145);
    Press();
    EXPECT_TRUE(bar->m_handle->m_pressed);
    HoldAt(305, 148);
    HoldAt(315, 148);
    EXPECT_EQ(bar->m_steps, (std::vector<int>{3}));

    ReleaseAndTick();
    EXPECT_FALSE(bar->m_handle->m_pressed);
    EXPECT_EQ(bar->m_steps, (std::vector<int>{3}));
}

// Nothing to drag: the hold goes on to whoever is behind the user interface.
TEST_F(DragDrop, AHoldOverEmptySpaceIsPassedOn)
{
    int holds = 0;
    const auto behind = m_collector->CreateButtonReactor(Window::Button::Left, 200);
    behind->SetHoldCallback([&holds](unsigned int, const Window::ModeSet&) {
        ++holds;
        return true;
    });
    const auto window = TitledWindow("Window", {100, 100});
    window->Show();
    Windows().Show(window, 0);

    MoveTo(600, 500);
    Press();
    HoldAt(610, 510);

    EXPECT_GE(holds, 1);
    EXPECT_EQ(Windows().GetDragDrop().GetState(), Ui::DragKind::Idle);
    EXPECT_FALSE(DragActive());
    EXPECT_EQ(window->GetPosition(), (Ui::Pixels{100, 100}));
}

// The window is closed and released while the button is still held; the drag must neither move
// nor touch it, and ends.
TEST_F(DragDrop, ADragEndsWhenItsWindowWasClosedMeanwhile)
{
    std::uint64_t id = 0;
    {
        const auto window = TitledWindow("Window", {100, 100});
        window->Show();
        Windows().Show(window, 0);
        id = window->GetId();
    }
    MoveTo(150, 110);
    Press();
    HoldAt(155, 110);
    ASSERT_TRUE(DragActive());

    Windows().Close(id);
    Windows().ReleaseClosed();
    HoldAt(165, 110);
    Dispatch();

    EXPECT_EQ(Windows().GetDragDrop().GetState(), Ui::DragKind::Idle);
    EXPECT_FALSE(DragActive());
}
} // namespace
