// The walks over widget trees: hit tests at the edges, the collision stack, buttons by kind, modal
// windows, scroll handles, pressing, actuating, hovering, focusing and casting.
#include "Button.h"
#include "DebugPanel.h"
#include "EditBox.h"
#include "FocusTokenStandIn.h"
#include "FramedPanel.h"
#include "Menu.h"
#include "NumericUpDown.h"
#include "NullRectangular.h"
#include "Panel.h"
#include "ScrollBar.h"
#include "TextButton.h"
#include "TitleBar.h"
#include "TitledWindow.h"
#include "UiServices.h"
#include "Visitors.h"
#include "WidgetParts.h"

#include <testsupport/Printers.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Ui::ButtonKind;
using WindowPtr = boost::intrusive_ptr<Ui::ITitledWindow>;

// Fixture that brings the asset tools, the input collector and a fake renderer; the widgets below
// are built against these services.
class Visitors : public UiTest::WithInput
{
protected:
    // A uniformly coloured panel named "Target", 100 × 20 pixels by default, at the given
    // position.
    static boost::intrusive_ptr<Ui::IPanel> Panel(const Ui::Pixels& at, const Ui::Pixels& size = {100, 20})
    {
        auto panel = Ui::MakePanel({"Target", size, Ui::Color::Uniform({10, 20, 30}), 0});
        panel->SetPosition(at);
        return panel;
    }
    // A 2 × 2 cell icon button of the given kind, at the given position.
    static boost::intrusive_ptr<Ui::IButton> Button(const std::string& name, ButtonKind kind, const Ui::Pixels& at)
    {
        auto button = Ui::MakeButton(
            {name, {2, 2}, Tools::IconId::CheckBoxDown, Tools::IconId::CheckBoxUp, kind, 0, Window::Key::Other, {}}, {});
        button->SetPosition(at);
        return button;
    }
    // A text button reading "Go", 4 × 2 cells, at the given position.
    static boost::intrusive_ptr<Ui::ITextButton> TextButton(const std::string& name, ButtonKind kind, const Ui::Pixels& at)
    {
        auto button = Ui::MakeTextButton({name, L"Go", {4, 2}, kind, 0, 0});
        button->SetPosition(at);
        return button;
    }
    // 224 × 288 pixels at (0, 0): the bar over the first 32 rows, the background below.
    static WindowPtr Window(Ui::Cells closeCells = {0, 0})
    {
        return Ui::MakeTitledWindow({"Dialog", {14, 16}, closeCells, L"Dialog", 0, 0});
    }
    // Contents are added before Show, so they are shown together with the window.
    static WindowPtr Shown(WindowPtr window, const std::vector<boost::intrusive_ptr<Ui::IWidget>>& contents)
    {
        for (const auto& content : contents)
        {
            window->AddContent(content);
        }
        window->Show();
        return window;
    }
};

TEST_F(Visitors, AWidgetIsHitFromItsCornerToJustBeforeItsFarEdges)
{
    struct Entry
    {
        const char* name;
        Ui::Pixels at;
        Ui::Pixels point;
        bool hit;
    };
    const Entry table[] = {
        {"the corner", {10, 20}, {10, 20}, true},
        {"the last pixel", {10, 20}, {109, 39}, true},
        {"one past the width", {10, 20}, {110, 20}, false},
        {"one past the height", {10, 20}, {10, 40}, false},
        {"left of it", {10, 20}, {9, 25}, false},
        {"above it", {10, 20}, {50, 19}, false},
        {"x 65531 counts as -5", {65531, 0}, {0, 0}, true},
        {"the last column of a widget at -5", {65531, 0}, {94, 0}, true},
        {"one past a widget at -5", {65531, 0}, {95, 0}, false},
        {"y 65526 counts as -10", {0, 65526}, {0, 9}, true},
    };
    for (const Entry& entry : table)
    {
        const auto panel = Panel(entry.at);
        panel->Show();
        // The collision visitor records the panel and becomes done only when the point hits it.
        Ui::GetCollisionVisitor collision(entry.point);
        panel->Accept(collision);
        EXPECT_EQ(collision.m_result == panel.get(), entry.hit) << entry.name;
        EXPECT_EQ(collision.IsDone(), entry.hit) << entry.name;
    }
}

// Each widget covers (5, 5), yet none of them is hit there.
TEST_F(Visitors, HiddenClosedAndNullWidgetsAreNeverHit)
{
    struct Entry
    {
        const char* name;
        std::function<boost::intrusive_ptr<Ui::IWidget>()> make;
    };
    const Entry table[] = {
        {"a composite never shown", [] { return Ui::MakeFramedPanel({"Box", {50, 50}, {1, 2, 3}, {4, 5, 6}, 0}); }},
        {"a hidden composite",
         [] {
             auto box = Ui::MakeFramedPanel({"Box", {50, 50}, {1, 2, 3}, {4, 5, 6}, 0});
             box->Show();
             box->Hide();
             return box;
         }},
        {"a closed primitive",
         [] {
             auto panel = Panel({0, 0});
             panel->Show();
             panel->Close();
             return panel;
         }},
        {"a hidden primitive",
         [] {
             auto panel = Panel({0, 0});
             panel->Show();
             panel->Hide();
             return panel;
         }},
        {"the null placeholder",
         [] {
             // The placeholder is hit by nothing even after it is given a 50 × 50 size.
             boost::intrusive_ptr<Ui::NullRectangular> null(new Ui::NullRectangular());
             null->SetSize({50, 50});
             return null;
         }},
    };
    for (const Entry& entry : table)
    {
        const auto widget = entry.make();
        EXPECT_FALSE(Ui::IsHit(*widget, {5, 5})) << entry.name;
    }
}

// (20, 50) lies inside the button at (16, 48), below the title bar's 32 rows, and away from the
// button at (100, 48).
TEST_F(Visitors, TheCollisionStackListsTheHitWidgetsOutermostFirst)
{
    const auto button = Button("Dialog/Apply", ButtonKind::Push, {16, 48});
    const auto elsewhere = Button("Dialog/Other", ButtonKind::Push, {100, 48});
    const auto window = Shown(Window(), {button, elsewhere});

    Ui::GetCollisionStackVisitor stack({20, 50});
    window->Accept(stack);
    const auto& hits = stack.m_stack;
    ASSERT_FALSE(hits.empty());
    // The stack runs from the outside in: the window, then its content background, then the
    // button, then the button's part.
    EXPECT_EQ(hits.front(), window.get());
    const auto at = [&](const Ui::IWidget* widget) { return std::find(hits.begin(), hits.end(), widget); };
    Ui::IWidget& background = UiTest::PartNamed(*window, "Dialog/ContentBackground");
    ASSERT_NE(at(&background), hits.end());
    ASSERT_NE(at(button.get()), hits.end());
    EXPECT_LT(at(&background), at(button.get()));
    EXPECT_LT(at(button.get()), at(button->GetChildren()[4])) << "a part after its button";
    EXPECT_EQ(at(elsewhere.get()), hits.end());
    EXPECT_EQ(at(window->GetTitleBar().get()), hits.end());
    EXPECT_FALSE(std::any_of(hits.begin(), hits.end(), [](const Ui::IWidget* hit) { return !hit->IsShown(); }))
        << "only the shown look of the button";
}

// The visitor looks for a Close button, and the first button under the point decides. A Close
// button is found. A Push button on top ends the walk with no result. No button under the point
// leaves it not done. With close cells, the title bar's own close button at (5, 5) is found.
TEST_F(Visitors, TheFirstButtonUnderThePointDecidesTheClickByKind)
{
    struct Entry
    {
        const char* name;
        Ui::Cells closeCells;
        std::vector<ButtonKind> kinds;
        Ui::Pixels point;
        bool done;
        const char* found;
    };
    const Entry table[] = {
        {"a Close button", {0, 0}, {ButtonKind::Close}, {20, 50}, true, "Dialog/Button0"},
        {"a Push button on top of a Close button", {0, 0}, {ButtonKind::Push, ButtonKind::Close}, {20, 50}, true,
         nullptr},
        {"nothing under the point", {0, 0}, {ButtonKind::Close}, {200, 200}, false, nullptr},
        {"the title bar's close button", {2, 2}, {}, {5, 5}, true, "Dialog/TitleBar/CloseButton"},
    };
    for (const Entry& entry : table)
    {
        const auto window = Window(entry.closeCells);
        std::vector<boost::intrusive_ptr<Ui::IButton>> buttons;
        // All buttons share the position (16, 48), so they overlap, and Button0 is added first.
        for (std::size_t i = 0; i < entry.kinds.size(); ++i)
        {
            buttons.push_back(Button("Dialog/Button" + std::to_string(i), entry.kinds[i], {16, 48}));
            window->AddContent(buttons.back());
        }
        window->Show();
        Ui::ClickedButtonByKindVisitor clicked(entry.point, ButtonKind::Close);
        Ui::VisitTree(*window, clicked);
        EXPECT_EQ(clicked.IsDone(), entry.done) << entry.name;
        EXPECT_EQ(clicked.m_result ? clicked.m_result->GetName() : "none", entry.found ? entry.found : "none")
            << entry.name;
    }
}

// A window is modable only with both a Confirm and a Cancel button. A text button of kind Confirm
// counts as well.
TEST_F(Visitors, AWindowIsModableOnlyWithAConfirmAndACancelButton)
{
    struct Entry
    {
        const char* name;
        std::function<std::vector<boost::intrusive_ptr<Ui::IWidget>>()> contents;
        bool modable;
    };
    const Entry table[] = {
        {"Confirm and Cancel",
         [] {
             return std::vector<boost::intrusive_ptr<Ui::IWidget>>{Button("Dialog/Ok", ButtonKind::Confirm, {0, 40}),
                                                                   Button("Dialog/No", ButtonKind::Cancel, {40, 40})};
         },
         true},
        {"a Confirm text button and a Cancel button",
         [] {
             return std::vector<boost::intrusive_ptr<Ui::IWidget>>{
                 TextButton("Dialog/Ok", ButtonKind::Confirm, {0, 40}), Button("Dialog/No", ButtonKind::Cancel, {80, 40})};
         },
         true},
        {"Confirm only",
         [] {
             return std::vector<boost::intrusive_ptr<Ui::IWidget>>{Button("Dialog/Ok", ButtonKind::Confirm, {0, 40})};
         },
         false},
        {"Cancel and Push",
         [] {
             return std::vector<boost::intrusive_ptr<Ui::IWidget>>{Button("Dialog/No", ButtonKind::Cancel, {0, 40}),
                                                                   Button("Dialog/Go", ButtonKind::Push, {40, 40})};
         },
         false},
    };
    for (const Entry& entry : table)
    {
        const auto window = Shown(Window({2, 2}), entry.contents());
        Ui::IsModableWindowVisitor modable;
        Ui::VisitTree(*window, modable);
        EXPECT_EQ(modable.IsDone(), entry.modable) << entry.name;
    }
}

// The handle is found only at the handle. A point on the rail yields the bar alone, and a point
// beside the bar yields neither.
TEST_F(Visitors, TheScrollBarAndItsHandleAreFoundOnlyOnTheHandle)
{
    Ui::ScrollBarRecord record;
    record.m_name = "Dialog/Bar";
    record.m_handleReleasedIcon = Tools::IconId::ScrollBarHandleUp;
    record.m_handlePressedIcon = Tools::IconId::ScrollBarHandleDown;
    record.m_cells = {12, 2};
    record.m_count = 10;
    const auto bar = Ui::MakeScrollBar(record);
    bar->SetPosition({0, 100});
    const auto window = Shown(Window(), {bar});
    auto& handle = dynamic_cast<Ui::IButton&>(UiTest::PartNamed(*bar, "Dialog/Bar/Handle"));
    // Two pixels inside the handle, on row 105, which lies within the bar placed at y 100.
    const Ui::Pixels onHandle{static_cast<unsigned short>(handle.GetPosition().m_x + 2), 105};
    // Twenty pixels past the handle's far edge, on the same row: on the rail, but not on the
    // handle.
    const Ui::Pixels onRail{static_cast<unsigned short>(handle.GetPosition().m_x + handle.GetSize().m_x + 20), 105};

    struct Entry
    {
        const char* name;
        Ui::Pixels point;
        Ui::IScrollBar* scrollBar;
        Ui::IButton* handle;
    };
    const Entry table[] = {
        {"on the handle", onHandle, bar.get(), &handle},
        {"on the rail", onRail, bar.get(), nullptr},
        {"beside the bar", {100, 200}, nullptr, nullptr},
    };
    for (const Entry& entry : table)
    {
        Ui::FindScrollBarAndHandleVisitor find(entry.point);
        Ui::VisitTree(*window, find);
        EXPECT_EQ(find.m_scrollBar, entry.scrollBar) << entry.name;
        EXPECT_EQ(find.m_handle, entry.handle) << entry.name;
    }
}

// A released Push button becomes pressed and fires OnPressed once. A pressed Toggle is released
// with no event. A pressed Push button stays pressed with no event. A press at (200, 200) misses,
// and the visitor is then not done.
TEST_F(Visitors, ALeftPressPressesAReleasedButtonAndReleasesAPressedToggle)
{
    struct Entry
    {
        const char* name;
        ButtonKind kind;
        bool pressedBefore;
        bool textButton;
        bool releasedAfter;
        int presses;
    };
    const Entry table[] = {
        {"a released Push button", ButtonKind::Push, false, false, false, 1},
        {"a released Push text button", ButtonKind::Push, false, true, false, 1},
        {"a pressed Toggle button", ButtonKind::Toggle, true, false, true, 0},
        {"a pressed Push button", ButtonKind::Push, true, false, false, 0},
    };
    for (const Entry& entry : table)
    {
        boost::intrusive_ptr<Ui::IWidget> widget;
        std::function<bool()> isReleased;
        boost::intrusive_ptr<Ui::IUiLink> pressed;
        // The icon button and the text button are built and queried through separate interfaces,
        // so the set-up is repeated for each.
        if (entry.textButton)
        {
            auto button = TextButton("Go", entry.kind, {0, 0});
            if (entry.pressedBefore)
            {
                button->Press();
            }
            isReleased = [button] { return button->IsReleased(); };
            pressed = button->OnPressed();
            widget = button;
        }
        else
        {
            auto button = Button("Go", entry.kind, {0, 0});
            if (entry.pressedBefore)
            {
                button->Press();
            }
            isReleased = [button] { return button->IsReleased(); };
            pressed = button->OnPressed();
            widget = button;
        }
        widget->Show();
        int presses = 0;
        // The subscription comes after the Press during set-up, so only presses made by the
        // visitor are counted.
        pressed->SetCallback([&](std::uint64_t) { ++presses; });

        Ui::OnButtonLeftPressedVisitor press({5, 5});
        widget->Accept(press);
        EXPECT_TRUE(press.IsDone()) << entry.name;
        EXPECT_EQ(isReleased(), entry.releasedAfter) << entry.name;
        EXPECT_EQ(presses, entry.presses) << entry.name;

        Ui::OnButtonLeftPressedVisitor miss({200, 200});
        widget->Accept(miss);
        EXPECT_FALSE(miss.IsDone()) << entry.name;
        EXPECT_EQ(isReleased(), entry.releasedAfter) << entry.name;
    }
}

// Every widget under (20, 50) gets an actuation, including the framed box that spans (10, 40) to
// (59, 89). The panel at y 200 gets none.
TEST_F(Visitors, ActuationReachesEveryHitWidgetWithThePoint)
{
    const auto hit = Panel({16, 48});
    const auto box = Ui::MakeFramedPanel({"Dialog/Box", {50, 50}, {1, 2, 3}, {4, 5, 6}, 0});
    box->SetPosition({10, 40});
    const auto missed = Panel({16, 200});
    const auto window = Shown(Window(), {hit, box, missed});

    Ui::OnWidgetActuatedVisitor actuate({20, 50});
    Ui::VisitTree(*window, actuate);
    EXPECT_TRUE(hit->GetActuation(false).has_value());
    EXPECT_TRUE(box->GetActuation(false).has_value());
    EXPECT_FALSE(missed->GetActuation(false).has_value());
}

// Both button types are returned as interactable and the panel is not. The hover visitor finishes
// on all three, but only the two buttons' OnHovered fire, so the count is 2.
TEST_F(Visitors, OnlyButtonsAndTextButtonsAreInteractableAndHovered)
{
    const auto button = Button("Go", ButtonKind::Push, {0, 0});
    const auto textButton = TextButton("Go", ButtonKind::Push, {0, 0});
    const auto panel = Panel({0, 0});
    int hovers = 0;
    const auto buttonHovered = button->OnHovered();
    const auto textHovered = textButton->OnHovered();
    buttonHovered->SetCallback([&](std::uint64_t) { ++hovers; });
    textHovered->SetCallback([&](std::uint64_t) { ++hovers; });

    for (Ui::IWidget* widget : std::vector<Ui::IWidget*>{button.get(), textButton.get(), panel.get()})
    {
        widget->Show();
        Ui::GetInteractableWidgetVisitor interactable;
        widget->Accept(interactable);
        EXPECT_EQ(interactable.m_result, widget == panel.get() ? nullptr : widget) << widget->GetName();
        Ui::OnWidgetHoveredVisitor hover;
        widget->Accept(hover);
        EXPECT_TRUE(hover.IsDone());
    }
    EXPECT_EQ(hovers, 2);
}

// A click on an edit box, on the up-down's inner edit panel or on a button focuses that widget. A
// click on the background focuses the window itself.
TEST_F(Visitors, FocusGoesToTheEditBoxOrButtonClickedElseToTheWindow)
{
    struct Entry
    {
        const char* name;
        Ui::Pixels point;
        const char* focused;
    };
    const Entry table[] = {
        {"an edit box", {20, 50}, "Dialog/Name"},
        {"the up-down's edit box inside a content", {20, 130}, "Dialog/Count/UpDown/Panel"},
        {"a button", {20, 210}, "Dialog/Apply"},
        {"the background", {200, 270}, "Dialog"},
    };
    for (const Entry& entry : table)
    {
        // The whole window is rebuilt for each case, so no case sees the focus or state left by
        // the previous one.
        const auto edit = Ui::MakeEditBox({"Dialog/Name", {8, 2}, 20, Ui::AnyTextInput, 0});
        edit->SetPosition({16, 48});
        const auto upDown = Ui::MakeNumericUpDown({"Dialog/Count/UpDown", {0, 9}, 4, 2, 2, 0, Window::Key::Other,
                                                   Window::Key::Other});
        upDown->SetPosition({16, 128});
        const auto window = Shown(Window(), {edit, upDown, Button("Dialog/Apply", ButtonKind::Push, {16, 208})});
        UiTest::FocusTokenStandIn token;
        Ui::SetFocusVisitor focus(entry.point, token.Handle());
        window->Accept(focus);
        EXPECT_TRUE(focus.IsDone()) << entry.name;
        ASSERT_NE(token.GetFocused(), nullptr) << entry.name;
        EXPECT_EQ(token.GetFocused()->GetName(), entry.focused) << entry.name;
        // Focus is cleared before this iteration's window is released at the end of the loop body.
        token.SetFocused(nullptr);
    }
}

// The debug panel's close button takes focus, and its lines give focus to the panel. On the menu
// bar, the second option takes focus, but the separator at x 33 leaves nothing focused.
TEST_F(Visitors, ADebugPanelIsSearchedAndAMenuBarOnlyThroughItsOptions)
{
    const auto panel = Ui::MakeDebugPanel();
    panel->Show();
    const auto bar = Ui::MakeMenuBar({{{Tools::IconId::NewModelDown, Tools::IconId::NewModelUp, ButtonKind::Push,
                                        Window::Key::Other, {}},
                                       {Tools::IconId::SaveModelDown, Tools::IconId::SaveModelUp, ButtonKind::Push,
                                        Window::Key::Other, {}}},
                                      {0},
                                      {2, 2},
                                      "Main",
                                      0});
    bar->SetPosition({0, 500});
    bar->Show();
    struct Entry
    {
        const char* name;
        Ui::IWidget* widget;
        Ui::Pixels point;
        const char* focused;
    };
    const Entry table[] = {
        {"the debug panel's close button", panel.get(), {20, 20}, "DebugPanel/Title/CloseButton"},
        {"the debug panel's lines", panel.get(), {100, 60}, "DebugPanel"},
        {"the menu bar's second option", bar.get(), {50, 510}, "Main/Button1"},
        {"the menu bar's separator", bar.get(), {33, 510}, nullptr},
    };
    for (const Entry& entry : table)
    {
        UiTest::FocusTokenStandIn token;
        // The first option is focused beforehand, so the separator case shows that this earlier
        // focus does not survive.
        token.SetFocused(bar->GetOptions()[0].get());
        Ui::SetFocusVisitor focus(entry.point, token.Handle());
        entry.widget->Accept(focus);
        // The visitor is applied with Accept rather than VisitTree, so the test calls Finish
        // itself.
        focus.Finish();
        EXPECT_EQ(token.GetFocused() ? token.GetFocused()->GetName() : "none", entry.focused ? entry.focused : "none")
            << entry.name;
        token.SetFocused(nullptr);
    }
}

// A non-const walk on the title bar fills both the result and the const result. A const walk fills
// only the const result. Accept on the window visits the window, not its bar, so the result stays
// null.
TEST_F(Visitors, TheCastFindsATitleBarInEitherWalk)
{
    const auto window = Window({2, 2});
    const auto bar = window->GetTitleBar();

    Ui::CastVisitor<Ui::ITitleBar> cast;
    bar->Accept(static_cast<Ui::WidgetVisitor&>(cast));
    EXPECT_EQ(cast.m_result, bar.get());
    EXPECT_EQ(cast.m_constResult, bar.get());

    Ui::CastVisitor<Ui::ITitleBar> constCast;
    static_cast<const Ui::ITitleBar&>(*bar).Accept(static_cast<Ui::ConstWidgetVisitor&>(constCast));
    EXPECT_EQ(constCast.m_result, nullptr);
    EXPECT_EQ(constCast.m_constResult, bar.get());

    Ui::CastVisitor<Ui::ITitleBar> onWindow;
    window->Accept(static_cast<Ui::WidgetVisitor&>(onWindow));
    EXPECT_EQ(onWindow.m_result, nullptr);
}
} // namespace
