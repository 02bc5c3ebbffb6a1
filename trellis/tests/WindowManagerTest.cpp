// The window registry: the export, replacing, layering, the window limit, focusing by clicks,
// closing and parking, and modal loops.
#include "FramedPanel.h"
#include "Visitors.h"
#include "WindowServices.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
using WidgetPtr = boost::intrusive_ptr<Ui::IWidget>;

// Owns a window as the editor's objects do, and tells when it is gone.
class Provider final : public Ui::IWidgetProvider
{
public:
    Provider(WidgetPtr widget, bool& alive) : m_widget(std::move(widget)), m_alive(alive) { m_alive = true; }
    ~Provider() override { m_alive = false; }
    const WidgetPtr& GetWidget() override { return m_widget; }

private:
    WidgetPtr m_widget;
    bool& m_alive;
};

std::vector<std::string> NamesOf(const std::vector<WidgetPtr>& windows)
{
    std::vector<std::string> names;
    for (const auto& window : windows)
    {
        names.push_back(window->GetName());
    }
    return names;
}

// ---- the export

class WindowManagerExport : public UiTest::WithUiFactory
{
protected:
    std::unique_ptr<Ui::SWindowManager> Manufacture()
    {
        return std::unique_ptr<Ui::SWindowManager>(Ui::ManufactureWindowManager());
    }
};

class WindowManagerMissingService : public WindowManagerExport, public ::testing::WithParamInterface<std::size_t>
{
};

// Every service after the one named is taken away too, so the case shows the order: all the
// services before it were checked first and found.
TEST_P(WindowManagerMissingService, IsNamedByTheFirstOneMissing)
{
    const char* const messages[] = {"Window manager requires Input Collector", "Window manager requires Config",
                                    "Window manager requires Message Log", "Window manager requires Message Totem"};
    const std::vector<std::function<void()>> removals = {[this] { m_collector.Release(); }, [this] { m_config.Release(); },
                                                         [this] { m_log.Release(); }, [this] { m_frames.Release(); }};
    for (std::size_t i = GetParam(); i < removals.size(); ++i)
    {
        removals[i]();
    }
    ::Test::ExpectApplicationError([this] { Manufacture(); }, messages[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Ui, WindowManagerMissingService, ::testing::Range<std::size_t>(0, 4));

TEST_F(WindowManagerExport, ACallAfterAFailedOneIsASecondInstance)
{
    m_collector.Release();
    ::Test::ExpectApplicationError([this] { Manufacture(); }, "Window manager requires Input Collector");
    ::Test::ExpectApplicationError([this] { Manufacture(); }, "Multiple instances of window manager");
}

struct LimitCase
{
    std::optional<int> configured;
    std::size_t limit;
};

class WindowLimit : public WindowManagerExport, public ::testing::WithParamInterface<LimitCase>
{
};

// The low 8 bits count, at most 50 and at least 1.
TEST_P(WindowLimit, KeepsThatManyWindows)
{
    if (GetParam().configured)
    {
        Config().SetInt("Ui/MaximumOpenWindows", *GetParam().configured);
    }
    const auto windows = Manufacture();
    std::vector<boost::intrusive_ptr<Ui::IPanel>> panels;
    for (std::size_t i = 0; i <= GetParam().limit; ++i)
    {
        panels.push_back(Ui::MakePanel({"Panel" + std::to_string(i), {10, 10}, Ui::Color::Uniform({1, 2, 3}), 0}));
        windows->Show(panels.back(), 0);
    }
    EXPECT_EQ(windows->GetWindows().size(), GetParam().limit);
    EXPECT_FALSE(windows->HasWindow(panels.front()->GetId()));
    EXPECT_TRUE(windows->HasWindow(panels[1]->GetId()));
}

INSTANTIATE_TEST_SUITE_P(Ui, WindowLimit,
                         ::testing::Values(LimitCase{300, 44}, LimitCase{60, 50}, LimitCase{std::nullopt, 10},
                                           LimitCase{0, 1}),
                         [](const auto& info) {
                             const auto& configured = info.param.configured;
                             return configured ? "Configured" + std::to_string(*configured) : std::string("Default");
                         });

// ---- the registry

class WindowManager : public UiTest::WithWindowManager
{
protected:
    // A reactor behind the user interface: what it sees was not consumed.
    boost::intrusive_ptr<Window::IButtonReactor> Behind(Window::Button button, int& presses)
    {
        auto reactor = m_collector->CreateButtonReactor(button, 200);
        reactor->SetPressCallback([&presses](unsigned int, const Window::ModeSet&) {
            ++presses;
            return true;
        });
        return reactor;
    }
    // A dialog that may be shown modally, 224 × 288 pixels.
    boost::intrusive_ptr<Ui::ITitledWindow> Dialog(const std::string& name, bool withCancel = true)
    {
        auto dialog = TitledWindow(name, {0, 0});
        dialog->AddContent(MakeButton(name + "/OK", Ui::ButtonKind::Confirm));
        if (withCancel)
        {
            dialog->AddContent(MakeButton(name + "/Cancel", Ui::ButtonKind::Cancel));
        }
        return dialog;
    }
    // The same with OK on Return and Cancel on Escape; their presses are counted by button name.
    boost::intrusive_ptr<Ui::ITitledWindow> KeyedDialog(const std::string& name)
    {
        auto dialog = TitledWindow(name, {0, 0});
        for (const auto& [suffix, kind, key] : {std::tuple{"/OK", Ui::ButtonKind::Confirm, Window::Key::Return},
                                                std::tuple{"/Cancel", Ui::ButtonKind::Cancel, Window::Key::Escape}})
        {
            const std::string button = name + suffix;
            auto made = MakeButton(button, kind, key);
            m_pressLinks.push_back(made->OnPressed());
            m_pressLinks.back()->SetCallback([this, button](std::uint64_t) { ++m_presses[button]; });
            dialog->AddContent(made);
        }
        return dialog;
    }
    void Tap(SDL_Keycode key)
    {
        PushKey(key, true);
        PushKey(key, false);
        Dispatch();
    }
    // A titled window shown and registered, with a clickable entry of 100 × 20 pixels at (20, 50).
    boost::intrusive_ptr<Ui::ITitledWindow> ListWithEntry(std::uint64_t& entryId,
                                                          boost::intrusive_ptr<Ui::IUiLink>& clicked)
    {
        auto list = TitledWindow("List", {0, 0});
        auto entry = Ui::MakeFramedPanel({"List/Entry", {100, 20}, {1, 2, 3}, {4, 5, 6}, 0});
        entry->SetPosition({20, 50});
        entryId = entry->GetId();
        clicked = entry->CreateLink();
        list->AddContent(entry);
        list->Show();
        Windows().Show(list, 0);
        return list;
    }

    std::map<std::string, int> m_presses;
    std::vector<boost::intrusive_ptr<Ui::IUiLink>> m_pressLinks;
};

TEST_F(WindowManager, ShowingARegisteredIdAgainPutsItFirstWithoutClosingIt)
{
    const auto a = Panel("A", {0, 0});
    const auto b = Panel("B", {200, 0});
    Windows().Show(a, 0);
    Windows().Show(b, 0);
    Windows().Show(a, 0);

    EXPECT_EQ(NamesOf(Windows().GetWindows()), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(a->IsClosed());
    EXPECT_EQ(Windows().FindWindow(a->GetId()), a);
    EXPECT_EQ(Windows().FindWindow(12345), nullptr);
}

// Whichever was added last, the higher layer lies in front, and the next one starts behind all
// the levels the first one takes.
TEST_F(WindowManager, AHigherLayerLiesInFrontWhicheverWasAddedLast)
{
    for (const bool menuFirst : {true, false})
    {
        const auto menu = TitledWindow("Menu", {0, 0});
        const auto tool = Panel("Tool", {0, 0});
        if (menuFirst)
        {
            Windows().Show(menu, 2);
            Windows().Show(tool, 0);
        }
        else
        {
            Windows().Show(tool, 0);
            Windows().Show(menu, 2);
        }
        EXPECT_EQ(menu->GetZ(), 5) << menuFirst;
        EXPECT_EQ(tool->GetZ(), 5 + menu->GetZDepth() + 1) << menuFirst;
        Windows().Close(menu->GetId());
        Windows().Close(tool->GetId());
    }
}

// Past the limit the oldest window that is not modal leaves: hidden but not closed, its focus
// gone, parked with its provider until the host releases what was closed.
TEST_F(WindowManager, TheOldestNonModalWindowLeavesPastTheLimit)
{
    const auto modal = Dialog("Modal");
    Windows().ShowModal(modal, 0);
    modal->Hide();
    bool providerAlive = false;
    const auto oldest = TitledWindow("Oldest", {0, 0});
    oldest->Show();
    Windows().Show(boost::intrusive_ptr<Ui::IWidgetProvider>(new Provider(oldest, providerAlive)), 0);
    ASSERT_EQ(Windows().FocusWindowAt({100, 100}), oldest.get());
    ASSERT_EQ(Windows().GetFocusToken().GetFocused(), oldest.get());

    for (int i = 0; i < 9; ++i)
    {
        Windows().Show(Panel("Panel" + std::to_string(i), {300, 300}), 0);
    }

    EXPECT_EQ(Windows().GetWindows().size(), 10u);
    EXPECT_FALSE(Windows().HasWindow(oldest->GetId()));
    EXPECT_TRUE(Windows().HasWindow(modal->GetId()));
    EXPECT_FALSE(oldest->IsShown());
    EXPECT_FALSE(oldest->IsClosed());
    EXPECT_EQ(Windows().GetFocusToken().GetFocused(), nullptr);
    EXPECT_TRUE(providerAlive);
    Windows().ReleaseClosed();
    EXPECT_FALSE(providerAlive);
}

TEST_F(WindowManager, AClickRaisesAndFocusesTheWindowUnderItAndNamesItOnTheDebugPanel)
{
    const auto older = TitledWindow("Older", {0, 0});
    const auto newer = TitledWindow("Newer", {100, 0});
    older->Show();
    newer->Show();
    Windows().Show(older, 0);
    Windows().Show(newer, 0);

    EXPECT_EQ(Windows().FocusWindowAt({50, 100}), older.get());
    EXPECT_EQ(NamesOf(Windows().GetWindows()), (std::vector<std::string>{"Older", "Newer"}));
    EXPECT_EQ(DebugLine(1), L"Window: Older");
    EXPECT_TRUE(older->HasFocus());
    EXPECT_LT(older->GetZ(), newer->GetZ());

    EXPECT_EQ(Windows().FocusWindowAt({700, 500}), nullptr);
    EXPECT_EQ(Windows().GetFocusToken().GetFocused(), nullptr);
}

// A tool window dragged under the menu bar is drawn behind it, so the bar keeps the clicks and
// the pointer where the two overlap, however recently the tool window came up.
TEST_F(WindowManager, WhereWindowsOverlapTheOneInFrontTakesTheClickAndThePointer)
{
    const auto menu = TitledWindow("Menu", {0, 0});
    const auto tool = TitledWindow("Tool", {100, 0});
    menu->Show();
    tool->Show();
    Windows().Show(menu, 2);
    Windows().Show(tool, 0);

    const std::vector<Ui::IWidget*> atOverlap = Windows().GetWidgetsAt({150, 100});
    ASSERT_FALSE(atOverlap.empty());
    EXPECT_EQ(atOverlap.front(), menu.get());
    EXPECT_EQ(Windows().FocusWindowAt({150, 100}), menu.get());
    EXPECT_TRUE(menu->HasFocus());
    EXPECT_LT(menu->GetZ(), tool->GetZ());
    // Where only the newer one lies, it is found as before.
    EXPECT_EQ(Windows().FocusWindowAt({300, 100}), tool.get());
}

TEST_F(WindowManager, AShownModalWindowTakesEveryClickWhereverItLands)
{
    const auto beneath = TitledWindow("Beneath", {0, 0});
    beneath->Show();
    Windows().Show(beneath, 0);
    const auto dialog = Dialog("Dialog");
    Windows().ShowModal(dialog, 0);

    EXPECT_EQ(Windows().FocusWindowAt({10, 10}), dialog.get());
    EXPECT_EQ(DebugLine(1), L"Modal window: Dialog");
    EXPECT_EQ(Windows().GetActiveWindow(), dialog.get());
}

// What the left press answers decides whether the editor behind the user interface sees it.
TEST_F(WindowManager, ALeftPressIsConsumedOnlyOnAWindow)
{
    struct Case
    {
        const char* name;
        bool withWindow;
        int x;
        bool consumed;
    };
    const Case cases[] = {{"no windows", false, 50, false}, {"beside", true, 500, false}, {"on it", true, 50, true}};
    int presses = 0;
    const auto behind = Behind(Window::Button::Left, presses);
    for (const Case& c : cases)
    {
        const auto window = Panel("Window", {0, 0});
        if (c.withWindow)
        {
            Windows().Show(window, 0);
        }
        presses = 0;
        ClickAt(c.x, 20);
        EXPECT_EQ(presses, c.consumed ? 0 : 1) << c.name;
        Windows().Close(window->GetId());
    }
}

TEST_F(WindowManager, CloseParksTheWindowWithItsProviderAndLeavesTheLayersAlone)
{
    bool providerAlive = false;
    const auto front = Panel("Front", {0, 0});
    const auto back = Panel("Back", {0, 0});
    Windows().Show(back, 0);
    Windows().Show(boost::intrusive_ptr<Ui::IWidgetProvider>(new Provider(front, providerAlive)), 0);
    const auto backZ = back->GetZ();

    Windows().Close(front->GetId());
    Windows().Close(4711);

    EXPECT_FALSE(Windows().HasWindow(front->GetId()));
    EXPECT_TRUE(front->IsClosed());
    EXPECT_EQ(back->GetZ(), backZ);
    EXPECT_TRUE(providerAlive);
    Windows().ReleaseClosed();
    EXPECT_FALSE(providerAlive);
}

// The manager holds the only references; its own click must not free the window under it.
TEST_F(WindowManager, AClickOnTheCloseButtonClosesAndParksTheWindowLikeClose)
{
    bool providerAlive = false;
    Ui::Pixels at;
    const Ui::IWidget* raw = nullptr;
    {
        const auto window = TitledWindow("Closable", {100, 100}, {2, 2});
        window->Show();
        Windows().Show(boost::intrusive_ptr<Ui::IWidgetProvider>(new Provider(window, providerAlive)), 0);
        at = window->GetTitleBar()->GetCloseButton()->GetPosition();
        raw = window.get();
    }
    const std::uint64_t parkedId = raw->GetId();

    ClickAt(at.m_x + 4, at.m_y + 4);

    EXPECT_FALSE(Windows().HasWindow(parkedId));
    EXPECT_TRUE(raw->IsClosed());
    EXPECT_EQ(Windows().GetFocusToken().GetFocused(), nullptr);
    EXPECT_TRUE(providerAlive);
    Windows().ReleaseClosed();
    EXPECT_FALSE(providerAlive);
}

// ---- modal loops

TEST_F(WindowManager, ShowModalCentresFocusesAndShowsThenRunsFramesUntilTheDialogCloses)
{
    const auto dialog = Dialog("Dialog");
    int frames = 0;
    Windows().SetFrameFunction([&] {
        ++frames;
        EXPECT_TRUE(dialog->IsShown());
        if (frames == 3)
        {
            Windows().Close(dialog->GetId());
        }
        return true;
    });

    Windows().ShowModal(dialog, 0);

    EXPECT_EQ(frames, 3);
    EXPECT_EQ(dialog->GetPosition(), (Ui::Pixels{(800 - 224) / 2, (600 - 288) / 2}));
    EXPECT_TRUE(dialog->IsClosed());
}

TEST_F(WindowManager, ShowModalWithoutAFrameFunctionReturnsOnceTheDialogIsShownAndFocused)
{
    const auto dialog = Dialog("Dialog");
    Windows().ShowModal(dialog, 0);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(Windows().GetFocusToken().GetFocused(), dialog.get());
}

TEST_F(WindowManager, ADialogLargerThanTheDrawableAreaSitsAtTheTopLeftCorner)
{
    SetDrawableSize(100, 100);
    const auto dialog = Dialog("Dialog");
    dialog->SetPosition({50, 50});
    Windows().ShowModal(dialog, 0);
    EXPECT_EQ(dialog->GetPosition(), (Ui::Pixels{0, 0}));
}

TEST_F(WindowManager, AnEmptyFrameFunctionFailsTheLoopAndEndsItsSwallowing)
{
    int rightPresses = 0;
    const auto behind = Behind(Window::Button::Right, rightPresses);
    Windows().SetFrameFunction({});
    EXPECT_THROW(Windows().ShowModal(Dialog("Dialog"), 0), std::bad_function_call);

    Button(SDL_BUTTON_RIGHT, true);
    EXPECT_EQ(rightPresses, 1);
}

TEST_F(WindowManager, AModalLoopInsideTheFrameFunctionReturnsToTheOuterLoop)
{
    const auto outer = Dialog("Outer");
    const auto inner = Dialog("Inner");
    std::vector<std::string> journal;
    Windows().SetFrameFunction([&] {
        journal.push_back(Windows().GetActiveWindow()->GetName());
        if (journal.size() == 1)
        {
            Windows().ShowModal(inner, 0);
            journal.push_back("inner returned");
        }
        else
        {
            Windows().Close(Windows().GetActiveWindow()->GetId());
        }
        return true;
    });

    Windows().ShowModal(outer, 0);

    EXPECT_EQ(journal, (std::vector<std::string>{"Outer", "Inner", "inner returned", "Outer"}));
}

// Inside the loop a left click anywhere lands on the dialog and the other buttons never reach
// what lies behind the user interface; after the loop they do again.
TEST_F(WindowManager, WhileALoopRunsOtherMouseButtonsAreSwallowed)
{
    int left = 0;
    int right = 0;
    int middle = 0;
    int wheel = 0;
    const auto reactors = {Behind(Window::Button::Left, left), Behind(Window::Button::Right, right),
                           Behind(Window::Button::Middle, middle), Behind(Window::Button::WheelUp, wheel)};
    const auto pressEveryButton = [this] {
        ClickAt(5, 5);
        Button(SDL_BUTTON_RIGHT, true);
        Button(SDL_BUTTON_RIGHT, false);
        Button(SDL_BUTTON_MIDDLE, true);
        Button(SDL_BUTTON_MIDDLE, false);
        ::Test::SendEvent(::Test::MouseWheelEvent(1));
        Dispatch();
    };
    const auto dialog = Dialog("Dialog");
    Ui::IWidget* focusedInLoop = nullptr;
    Windows().SetFrameFunction([&] {
        pressEveryButton();
        focusedInLoop = Windows().GetFocusToken().GetFocused();
        Windows().Close(dialog->GetId());
        return true;
    });

    Windows().ShowModal(dialog, 0);
    EXPECT_EQ(focusedInLoop, dialog.get());
    EXPECT_EQ(DebugLine(1), L"Modal window: Dialog");
    EXPECT_EQ(std::vector<int>({left, right, middle, wheel}), std::vector<int>({0, 0, 0, 0}));

    pressEveryButton();
    EXPECT_EQ(std::vector<int>({left, right, middle, wheel}), std::vector<int>({1, 1, 1, 1}));
}

TEST_F(WindowManager, AWindowWithoutCancelIsShownNonModallyWithAWarning)
{
    const auto window = Dialog("Lacking", false);
    window->SetPosition({3, 4});
    int frames = 0;
    Windows().SetFrameFunction([&] {
        ++frames;
        return true;
    });

    Windows().ShowModal(window, 0);

    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetPosition(), (Ui::Pixels{3, 4}));
    EXPECT_EQ(Windows().GetFocusToken().GetFocused(), nullptr);
    EXPECT_EQ(m_log->Warnings(),
              (std::vector<std::string>{"Window Lacking was requested to be modable, but lacks Confirm/Cancel buttons."}));
    // Registered as an ordinary window: a click elsewhere does not land on it.
    EXPECT_EQ(Windows().FocusWindowAt({700, 500}), nullptr);
}

// ---- callbacks that run while a click walks the window

// The entry's own click removes it, at once or once a dialog has asked; the cursor's walk of the
// next frame (GetWidgetsAt) lets the list release it while the click's walk is still on it.
TEST_F(WindowManager, AnEntryRemovedByItsOwnClickOutlivesTheClick)
{
    for (const bool asking : {false, true})
    {
        SCOPED_TRACE(asking ? "after a dialog" : "at once");
        std::uint64_t entryId = 0;
        boost::intrusive_ptr<Ui::IUiLink> clicked;
        const auto list = ListWithEntry(entryId, clicked);
        const auto remove = [&] {
            list->RemoveContent(entryId);
            Windows().GetWidgetsAt({30, 60});
        };
        const auto question = Dialog("Remove this entry?");
        Windows().SetFrameFunction([&] {
            remove();
            Windows().Close(question->GetId());
            return true;
        });
        clicked->SetCallback([&](std::uint64_t) {
            if (asking)
            {
                Windows().ShowModal(question, 0);
            }
            else
            {
                remove();
            }
        });

        ClickAt(30, 60);

        EXPECT_EQ(list->FindContent(entryId), nullptr);
        EXPECT_TRUE(clicked->IsNull()) << "released once the click is over";
        Windows().Close(list->GetId());
    }
}

// ---- keys and clicks while a loop runs

// Button shortcuts share one priority, so a key one of them consumes still reaches the others: the
// loop decides which windows may take it.
TEST_F(WindowManager, WhileALoopRunsOnlyTheDialogAndTheWindowsAboveItTakeTheirShortcuts)
{
    const auto beneath = KeyedDialog("Beneath");
    beneath->Show();
    Windows().Show(beneath, 0);
    const auto dialog = KeyedDialog("Dialog");
    // Opened from the dialog.
    const auto above = KeyedDialog("Above");
    Windows().SetFrameFunction([&] {
        above->Show();
        Windows().Show(above, 0);
        Tap(SDLK_RETURN);
        Tap(SDLK_ESCAPE);
        Windows().Close(dialog->GetId());
        return true;
    });

    Windows().ShowModal(dialog, 0);

    EXPECT_EQ(m_presses, (std::map<std::string, int>{
                             {"Above/Cancel", 1}, {"Above/OK", 1}, {"Dialog/Cancel", 1}, {"Dialog/OK", 1}}));
    m_presses.clear();
    Tap(SDLK_RETURN);
    EXPECT_EQ(m_presses, (std::map<std::string, int>{{"Above/OK", 1}, {"Beneath/OK", 1}})) << "after the loop";
}

TEST_F(WindowManager, AnInnerLoopShieldsTheOuterDialogUntilItEnds)
{
    const auto outer = KeyedDialog("Outer");
    const auto inner = KeyedDialog("Inner");
    bool innerShown = false;
    Windows().SetFrameFunction([&] {
        if (!std::exchange(innerShown, true))
        {
            Windows().ShowModal(inner, 0);
            Tap(SDLK_RETURN);
            Windows().Close(outer->GetId());
        }
        else
        {
            Tap(SDLK_RETURN);
            Windows().Close(inner->GetId());
        }
        return true;
    });

    Windows().ShowModal(outer, 0);

    EXPECT_EQ(m_presses, (std::map<std::string, int>{{"Inner/OK", 1}, {"Outer/OK", 1}}));
}

// The press and the release of the click arrive in one poll period; the dialog the press opens
// must not leave the release waiting until it is closed, with the button held meanwhile.
TEST_F(WindowManager, TheClickThatOpensADialogIsReleasedInsideItsLoop)
{
    const auto tool = TitledWindow("Tool", {0, 0});
    const auto open = MakeButton("Tool/Open", Ui::ButtonKind::Push);
    open->SetPosition({20, 50});
    tool->AddContent(open);
    tool->Show();
    Windows().Show(tool, 0);
    const auto dialog = Dialog("Dialog");
    const auto opens = open->OnPressed();
    opens->SetCallback([&](std::uint64_t) { Windows().ShowModal(dialog, 0); });
    int heldInLoop = 0;
    int frames = 0;
    const auto behind = m_collector->CreateButtonReactor(Window::Button::Left, 200);
    behind->SetHoldCallback([&](unsigned int, const Window::ModeSet&) {
        heldInLoop += frames > 0 ? 1 : 0;
        return true;
    });
    Windows().SetFrameFunction([&] {
        Dispatch();
        if (++frames == 3)
        {
            Windows().Close(dialog->GetId());
        }
        return true;
    });

    MoveTo(25, 55);
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, true));
    ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, false));
    Dispatch();

    EXPECT_EQ(frames, 3);
    EXPECT_EQ(heldInLoop, 0);
}
} // namespace
