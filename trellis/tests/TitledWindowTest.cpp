// Titled windows: the bar over the content background, contents by id with their z and depth,
// the custom show, the two close modes, moving, states, and a content that removes itself.
#include "Button.h"
#include "TitledWindow.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <testsupport/FakeUserInterface.h>
#include <testsupport/Printers.h>
#include <trellis/Button.h>
#include <trellis/Panel.h>
#include <trellis/WidgetVisitor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using UiTest::PositionOf;
using ::testing::ElementsAre;
using WindowPtr = boost::intrusive_ptr<Ui::ITitledWindow>;

// A content that keeps count of what the window does to it.
class Content final : public ::Test::NeutralWidget<Ui::IFramedPanel>
{
public:
    Content(std::uint64_t id, std::uint8_t depth) : m_id(id), m_depth(depth) {}

    std::uint64_t GetId() const override { return m_id; }
    std::uint8_t GetZDepth() const override { return m_depth; }
    std::uint16_t GetZ() const override { return m_z; }
    // Every z set is recorded, so a case can tell how many times the window called SetZ.
    void SetZ(std::uint16_t z) override { m_zs.push_back(z), m_z = z; }
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    bool IsShown() const override { return m_shown; }
    void Close() override { m_shown = false, m_closed = true; }
    bool IsClosed() const override { return m_closed; }
    std::uint32_t GetState() const override { return m_state; }
    void SetState(std::uint32_t state) override { m_state = state; }
    Ui::Pixels GetPosition() const override { return m_position; }
    // Deltas are added with 16-bit wraparound, so a delta of 65526 acts as −10.
    void Move(const Ui::Pixels& delta) override
    {
        m_moves.push_back(delta);
        m_position = {static_cast<unsigned short>(m_position.m_x + delta.m_x),
                      static_cast<unsigned short>(m_position.m_y + delta.m_y)};
    }

    std::uint64_t m_id;
    std::uint8_t m_depth;
    std::uint16_t m_z = 0;
    std::vector<std::uint16_t> m_zs;
    std::vector<Ui::Pixels> m_moves;
    Ui::Pixels m_position{10, 60};
    bool m_shown = false;
    bool m_closed = false;
    std::uint32_t m_state = 1;
};

class TitledWindowTest : public UiTest::WithInput
{
protected:
    // The defaults give close mode 0, a 2 × 2-cell close button and window z 9.
    static WindowPtr Make(std::uint32_t closeMode = 0, Ui::Cells closeCells = {2, 2})
    {
        return Ui::MakeTitledWindow({"Tools", {14, 16}, closeCells, L"Tools", closeMode, 9});
    }
    static boost::intrusive_ptr<Content> AddContent(Ui::ITitledWindow& window, std::uint64_t id, std::uint8_t depth = 1)
    {
        boost::intrusive_ptr<Content> content(new Content(id, depth));
        window.AddContent(content);
        return content;
    }
    // The background is found by name among the window's parts, since the window has no getter for
    // it.
    static Ui::IWidget& Background(Ui::ITitledWindow& window)
    {
        return UiTest::PartNamed(window, "Tools/ContentBackground");
    }
};

TEST_F(TitledWindowTest, IsATitleBarOverTheContentBackground)
{
    const auto window = Make();
    EXPECT_THAT(UiTest::Names(window->GetChildren()), ElementsAre("Tools/TitleBar", "Tools/ContentBackground"));
    // The height is 16 content cells plus a 2-cell bar: 18 × 16 = 288 pixels, over a width of 224.
    EXPECT_EQ(window->GetSize(), (Ui::Pixels{14 * 16, 18 * 16}));
    EXPECT_EQ(UiTest::SizeOf(Background(*window)), (Ui::Pixels{14 * 16, 16 * 16}));
    // The background starts right under the 32-pixel bar.
    EXPECT_EQ(PositionOf(Background(*window)), (Ui::Pixels{0, 32}));
    EXPECT_EQ(window->GetPosition(), (Ui::Pixels{0, 0}));
    EXPECT_EQ(window->GetZ(), 9);
    EXPECT_EQ(window->GetState(), 1u);

    const auto bar = window->GetTitleBar();
    EXPECT_EQ(bar->GetCaption(), L"Tools");
    ASSERT_NE(bar->GetCloseButton(), nullptr);
    EXPECT_EQ(bar->GetCloseButton()->GetName(), "Tools/TitleBar/CloseButton");
    // The background stays at z 0 until the window's z is set.
    EXPECT_EQ(Background(*window).GetZ(), 0);
    window->SetTitle(L"Studio");
    EXPECT_EQ(bar->GetCaption(), L"Studio");

    window->Show();
    // The background is drawn at its 224 × 256 size, filled with {15, 30, 45}.
    EXPECT_TRUE(UiTest::HoldsFramedPanel(*m_prism, {224, 256}, {15, 30, 45}, {60, 120, 180}))
        << "the background colour outlined in the base colour";
}

TEST_F(TitledWindowTest, WithoutCloseButtonTheBarIsTwoCellsHigh)
{
    const auto window = Make(0, {0, 0});
    EXPECT_EQ(window->GetTitleBar()->GetCloseButton(), nullptr);
    // Leaving out the close button does not shorten the window.
    EXPECT_EQ(window->GetSize(), (Ui::Pixels{14 * 16, 18 * 16}));
}

TEST_F(TitledWindowTest, KeepsEachContentOnceAtTheWindowsZWithoutMovingIt)
{
    const auto window = Make();
    const auto content = AddContent(*window, 1000, 2);
    // Adding the same pointer again does nothing: its z is set only once, to the window's 9, and
    // the window holds 3 children (bar, background, content).
    window->AddContent(content);
    EXPECT_THAT(content->m_zs, ElementsAre(9)) << "the second add changed nothing";
    EXPECT_EQ(window->FindContent(1000), content);
    EXPECT_EQ(window->FindContent(1001), nullptr);
    EXPECT_EQ(window->GetChildren().size(), 3u);
    EXPECT_TRUE(content->m_moves.empty());
    EXPECT_EQ(window->GetTitleBar()->GetZ(), 4) << "the bar keeps its z until the next SetZ";
}

TEST_F(TitledWindowTest, StacksTheBarAndBackgroundBehindTheDeepestContent)
{
    const auto window = Make();
    const auto shallow = AddContent(*window, 1000, 1);
    const auto deep = AddContent(*window, 1001, 3);
    // The window's depth is the deepest content's depth, 3, plus 2.
    EXPECT_EQ(window->GetZDepth(), 3 + 2);

    // Contents take the window's z of 10, while the bar and background go to 10 plus the deepest
    // content depth of 3, which is 13.
    window->SetZ(10);
    EXPECT_EQ(window->GetZ(), 10);
    EXPECT_EQ(shallow->GetZ(), 10);
    EXPECT_EQ(deep->GetZ(), 10);
    EXPECT_EQ(window->GetTitleBar()->GetZ(), 13);
    EXPECT_EQ(Background(*window).GetZ(), 13);
}

TEST_F(TitledWindowTest, ListsContentsByAscendingId)
{
    const auto window = Make();
    AddContent(*window, 3000);
    AddContent(*window, 1000);
    AddContent(*window, 2000);
    std::vector<std::uint64_t> ids;
    for (Ui::IWidget* child : window->GetChildren())
    {
        ids.push_back(child->GetId());
    }
    // Contents come after the bar and the background, ordered by id whatever order they were added
    // in.
    EXPECT_THAT(std::vector<std::uint64_t>(ids.begin() + 2, ids.end()), ElementsAre(1000, 2000, 3000));
}

TEST_F(TitledWindowTest, ACustomShowDecidesWhichContentsAppear)
{
    const auto window = Make();
    const auto first = AddContent(*window, 1000);
    const auto second = AddContent(*window, 1001);
    // The custom show takes the place of showing the contents, but the window's own parts, such as
    // the background, are still shown.
    window->SetCustomShow([&] { second->Show(); });
    window->Show();
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(second->IsShown());
    EXPECT_TRUE(Background(*window).IsShown());

    // Resetting brings back the default show, which shows every content.
    window->ResetCustomShow();
    window->Show();
    EXPECT_TRUE(first->IsShown());

    // An empty function is still called on the next Show and throws; it does not act as a reset.
    window->SetCustomShow({});
    EXPECT_THROW(window->Show(), std::bad_function_call);
}

TEST_F(TitledWindowTest, CloseModeOneOnlyHides)
{
    // In this mode Close hides the window and its contents without closing them, so a later Show
    // brings both back.
    const auto window = Make(Ui::CloseOnlyHides);
    const auto content = AddContent(*window, 1000);
    window->Show();
    window->Close();
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(window->IsClosed());
    EXPECT_FALSE(content->IsShown());
    EXPECT_FALSE(content->IsClosed());
    window->Show();
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(content->IsShown());
}

TEST_F(TitledWindowTest, AnyOtherCloseModeClosesEveryPartForGood)
{
    // Modes 0 and 2 both close the window and each child, after which Show leaves everything
    // hidden.
    for (const std::uint32_t closeMode : {0u, 2u})
    {
        const auto window = Make(closeMode);
        const auto content = AddContent(*window, 1000);
        window->Show();
        window->Close();
        EXPECT_TRUE(window->IsClosed());
        for (Ui::IWidget* part : window->GetChildren())
        {
            EXPECT_TRUE(part->IsClosed()) << part->GetName();
        }
        window->Show();
        EXPECT_FALSE(window->IsShown());
        EXPECT_FALSE(content->IsShown());
    }
}

TEST_F(TitledWindowTest, MovesEveryPartByTheDifference)
{
    const auto window = Make();
    const auto content = AddContent(*window, 1000);
    // The window moves from {0, 0}, so each part moves by {100, 50}. The content goes from {10,
    // 60} to {110, 110}, the frame sits 32 pixels right of the close button, and the background
    // sits 32 below the top.
    window->SetPosition({100, 50});
    const auto bar = window->GetTitleBar();
    EXPECT_EQ(window->GetPosition(), (Ui::Pixels{100, 50}));
    EXPECT_EQ(bar->GetPosition(), (Ui::Pixels{100, 50}));
    EXPECT_EQ(bar->GetCloseButton()->GetPosition(), (Ui::Pixels{100, 50}));
    EXPECT_EQ(bar->GetFrame()->GetPosition(), (Ui::Pixels{132, 50}));
    EXPECT_EQ(PositionOf(Background(*window)), (Ui::Pixels{100, 82}));
    EXPECT_EQ(content->GetPosition(), (Ui::Pixels{110, 110}));

    // Setting the same position again still sends the content a {0, 0} move.
    window->SetPosition({100, 50});
    EXPECT_THAT(content->m_moves, ElementsAre(Ui::Pixels{100, 50}, Ui::Pixels{0, 0}));
    EXPECT_EQ(bar->GetFrame()->GetPosition(), (Ui::Pixels{132, 50}));
    EXPECT_EQ(PositionOf(Background(*window)), (Ui::Pixels{100, 82}));

    // 65526 wraps to −10, so x goes 100 → 90 and y goes 50 → 55; the content goes from {110, 110}
    // to {100, 115}.
    window->Move({65526, 5});
    EXPECT_EQ(window->GetPosition(), (Ui::Pixels{90, 55}));
    EXPECT_EQ(PositionOf(Background(*window)), (Ui::Pixels{90, 87}));
    EXPECT_EQ(content->GetPosition(), (Ui::Pixels{100, 115}));
}

TEST_F(TitledWindowTest, PassesStatesToEveryContentWhileTheBarIgnoresThem)
{
    const auto window = Make();
    const auto content = AddContent(*window, 1000);
    const auto button = Ui::MakeButton({"Tools/Apply", {2, 2}, Tools::IconId::OkButtonDown, Tools::IconId::OkButtonUp,
                                        Ui::ButtonKind::Push, 0, Window::Key::Other, {}},
                                       {});
    window->AddContent(button);
    // The state reaches each content, including a real button, while the bar and its close button
    // stay in state 1.
    window->SetState(2);
    EXPECT_EQ(window->GetState(), 2u);
    EXPECT_EQ(content->GetState(), 2u);
    EXPECT_EQ(button->GetState(), 2u);
    button->Press();
    EXPECT_TRUE(button->IsReleased()) << "disabled";
    EXPECT_EQ(window->GetTitleBar()->GetState(), 1u);
    EXPECT_EQ(window->GetTitleBar()->GetCloseButton()->GetState(), 1u);
}

// Disabling the window releases a pressed button, whose listener may remove another content and
// walk the window (which lets go of it) before the disabling reaches that content.
TEST_F(TitledWindowTest, DisablingGoesOnSafelyPastAContentRemovedOnTheWay)
{
    const auto window = Make();
    const auto apply = [](const std::string& name) {
        return Ui::MakeButton({name, {2, 2}, Tools::IconId::OkButtonDown, Tools::IconId::OkButtonUp,
                               Ui::ButtonKind::Push, 0, Window::Key::Other, {}},
                              {});
    };
    const auto first = apply("Tools/First");
    std::uint64_t secondId = 0;
    {
        // Made second, so it follows the first among the contents.
        const auto second = apply("Tools/Second");
        secondId = second->GetId();
        window->AddContent(first);
        window->AddContent(second);
    }
    // Starting pressed means setting the state releases this button and runs its released callback
    // partway through the state pass.
    first->Press();
    const auto released = first->OnReleased();
    // The callback removes the second content and walks the window's children before the state
    // pass has reached that content.
    released->SetCallback([&](std::uint64_t) {
        window->RemoveContent(secondId);
        window->GetChildren();
    });

    window->SetState(2);

    // After the pass the second content is gone, and the first is both released and in state 2.
    EXPECT_EQ(window->FindContent(secondId), nullptr);
    EXPECT_TRUE(first->IsReleased());
    EXPECT_EQ(first->GetState(), 2u);
}

// Presses every button the walk meets, as a click does.
class PressingVisitor final : public Ui::WidgetVisitor
{
public:
    void Visit(Ui::IButton& button) override { button.Press(); }
};

TEST_F(TitledWindowTest, AContentMayRemoveItselfFromItsOwnCallback)
{
    // With no close button, the title bar has no button for the pressing walk to press.
    const auto window = Make(0, {0, 0});
    auto button = Ui::MakeButton({"Tools/Remove", {2, 2}, Tools::IconId::OkButtonDown, Tools::IconId::OkButtonUp,
                                  Ui::ButtonKind::Push, 0, Window::Key::Other, {}},
                                 {});
    const std::uint64_t id = button->GetId();
    // The raw pointer lets the callback check that the removed button is closed after the window
    // has let go of it.
    Ui::IButton* const held = button.get();
    window->AddContent(button);
    // Gone with the button: a link outlives its widget and then turns inert.
    const auto released = button->OnReleased();
    const auto pressed = button->OnPressed();
    bool closedInCallback = false;
    pressed->SetCallback([&](std::uint64_t pressedId) {
        window->RemoveContent(pressedId);
        closedInCallback = window->FindContent(pressedId) == nullptr && held->IsClosed();
    });
    // Dropping the test's own reference leaves only the window, and then the walk, holding the
    // button.
    button.reset();

    PressingVisitor press;
    // The walk presses the button, whose pressed callback removes the button from the window by
    // its own id while the walk is still under way.
    Ui::VisitTree(*window, press);
    EXPECT_TRUE(closedInCallback);
    EXPECT_FALSE(released->IsNull()) << "alive after its callback";
    EXPECT_EQ(window->FindContent(id), nullptr);

    // Neither a const listing of the children nor closing the window lets go of the removed
    // button.
    static_cast<const Ui::ITitledWindow&>(*window).GetChildren();
    EXPECT_FALSE(released->IsNull()) << "only the walk's twin lets go";
    window->Close();
    EXPECT_FALSE(released->IsNull()) << "nor do the window's own walks";

    // The next pressing walk lets go of the last hold, so the released link turns inert.
    Ui::VisitTree(*window, press);
    EXPECT_TRUE(released->IsNull()) << "released by the next walk";
    TickAt(1000000);
}

TEST_F(TitledWindowTest, RemovingAnUnknownIdChangesNothing)
{
    const auto window = Make();
    const auto content = AddContent(*window, 1000);
    // An unknown id leaves the content in place and open; removing the known id closes it and
    // leaves only the 2 window parts.
    window->RemoveContent(1001);
    EXPECT_EQ(window->FindContent(1000), content);
    EXPECT_FALSE(content->IsClosed());
    window->RemoveContent(1000);
    EXPECT_TRUE(content->IsClosed());
    EXPECT_EQ(window->GetChildren().size(), 2u);
}
} // namespace
