// The user interface in the program's window, on the system stage: the services as the host makes
// them, SDL events pushed into the real input collector, and frames run by the host's frame
// function on the test run's X server with the validation layer on.
#include <artkit/PixelArray.h>
#include <bedrock/MessageTotem.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/SystemStage.h>
#include <trellis/TextPanel.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace
{
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class UserInterface : public ::Test::SystemStage
{
protected:
    // The pictures are of the widget library's windows.
    UserInterface() : SystemStage({.deliverable = "trellis", .rows = WithoutEditor(SystemRows())}) {}

    static boost::intrusive_ptr<Ui::IButton> Button(const std::string& name, Ui::ButtonKind kind,
                                                    Window::Key shortcut = Window::Key::Other,
                                                    Tools::IconId pressed = Tools::IconId::CheckBoxDown,
                                                    Tools::IconId released = Tools::IconId::CheckBoxUp)
    {
        return Factory().CreateButton({name, {2, 2}, pressed, released, kind, 0, shortcut, {}}, {});
    }
    // A shown window at the point, registered in layer 0, with the contents at their offsets.
    static boost::intrusive_ptr<Ui::ITitledWindow> ShownWindow(
        const std::string& name, const Ui::Pixels& at,
        const std::vector<std::pair<boost::intrusive_ptr<Ui::IWidget>, Ui::Pixels>>& contents)
    {
        auto window = Factory().CreateTitledWindow({name, {14, 10}, {0, 0}, L"Tool", 0, 0});
        window->SetPosition(at);
        for (const auto& [content, offset] : contents)
        {
            window->AddContent(content);
            dynamic_cast<Ui::IRectangular&>(*content).SetPosition({static_cast<unsigned short>(at.m_x + offset.m_x),
                                                                    static_cast<unsigned short>(at.m_y + offset.m_y)});
        }
        window->Show();
        Windows().Show(window, 0);
        return window;
    }
    static boost::intrusive_ptr<Ui::IUiLink> Counting(boost::intrusive_ptr<Ui::IUiLink> link, int& count)
    {
        link->SetCallback([&count](std::uint64_t) { ++count; });
        return link;
    }
    // A rectangle of pixels, edges included; empty until a pixel is added.
    struct Area
    {
        int left = std::numeric_limits<int>::max();
        int top = std::numeric_limits<int>::max();
        int right = -1;
        int bottom = -1;

        bool Empty() const { return right < 0; }
        void Add(int x, int y)
        {
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    };
    // Within the widget's border.
    static Area Inside(const Ui::IRectangular& widget)
    {
        const auto at = widget.GetPosition();
        const auto size = widget.GetSize();
        return {at.m_x + 2, at.m_y + 2, at.m_x + size.m_x - 3, at.m_y + size.m_y - 3};
    }
    template <class Predicate>
    static Area Where(const Area& within, Predicate&& test)
    {
        Area found;
        for (int y = within.top; y <= within.bottom; ++y)
        {
            for (int x = within.left; x <= within.right; ++x)
            {
                if (test(static_cast<unsigned short>(x), static_cast<unsigned short>(y)))
                {
                    found.Add(x, y);
                }
            }
        }
        return found;
    }
    static Area Differing(const Tools::IPixelArray& one, const Tools::IPixelArray& other, const Area& within)
    {
        return Where(within, [&](unsigned short x, unsigned short y) {
            return !::Test::NearColor(one.GetPixel(x, y), other.GetPixel(x, y), 24);
        });
    }
    // The light pixels of text in the font's colour, over the box's dark background.
    static Area Ink(const Tools::IPixelArray& picture, const Area& within)
    {
        return Where(within, [&](unsigned short x, unsigned short y) {
            const auto pixel = picture.GetPixel(x, y);
            return std::min({pixel.m_x, pixel.m_y, pixel.m_z}) > 128;
        });
    }
    // Pictures of the user interface, frames apart, until one shows the widget's pixels otherwise
    // than the first: with and without the blinking caret, the lighter first. Null pictures when
    // nothing changed within eight seconds. A loaded machine under the sanitizer can take two
    // thirds of a second a picture, a whole blink, so a short wait may see one phase only.
    std::pair<boost::intrusive_ptr<Tools::IPixelArray>, boost::intrusive_ptr<Tools::IPixelArray>> BlinkPictures(
        const Ui::IRectangular& widget)
    {
        using Program = ::Test::InstalledProgram<Core::Environment>;
        const Area inside = Inside(widget);
        const auto first = Program::InterfaceFrame();
        const auto end = Clock::now() + milliseconds(8000);
        while (first && Clock::now() < end)
        {
            RunFor(milliseconds(60));
            const auto next = Program::InterfaceFrame();
            if (next && !Differing(*first, *next, inside).Empty())
            {
                const bool firstLighter = Ink(*first, inside).right >= Ink(*next, inside).right;
                return firstLighter ? std::pair{first, next} : std::pair{next, first};
            }
        }
        return {};
    }
};

TEST_F(UserInterface, AClickOnAPushButtonRunsItsLinkOnceAndTheButtonReleasesItself)
{
    const auto button = Button("Tool/Push", Ui::ButtonKind::Push);
    const auto window = ShownWindow("Tool", {100, 100}, {{button, {32, 64}}});
    int presses = 0;
    const auto link = Counting(button->OnPressed(), presses);

    Click(148, 180);
    ASSERT_TRUE(RunUntil([&] { return presses == 1; }));
    EXPECT_FALSE(button->IsReleased());
    RunScript();
    RunFor(milliseconds(400));

    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->IsReleased());
}

// While the dialog's loop runs, the button beneath never hears a click and neither does the
// editor behind the user interface; Return closes the dialog through its OK link.
TEST_F(UserInterface, AModalDialogBlocksWhatLiesBeneathUntilReturnConfirmsIt)
{
    const auto beneathButton = Button("Beneath/Push", Ui::ButtonKind::Push);
    // Partly under the dialog, which the loop centres at (404, 420), with its button clear of it.
    const auto beneath = ShownWindow("Beneath", {300, 330}, {{beneathButton, {32, 64}}});
    int beneathPresses = 0;
    const auto beneathLink = Counting(beneathButton->OnPressed(), beneathPresses);
    int editorPresses = 0;
    const auto editor = Vyko::Singleton<Window::SInputCollector>::Instance()->CreateButtonReactor(Window::Button::Left, 200);
    editor->SetPressCallback([&editorPresses](unsigned int, const Window::ModeSet&) {
        ++editorPresses;
        return true;
    });

    const auto ok = Button("Dialog/OK", Ui::ButtonKind::Confirm, Window::Key::Return, Tools::IconId::OkButtonDown,
                           Tools::IconId::OkButtonUp);
    const auto cancel = Button("Dialog/Cancel", Ui::ButtonKind::Cancel, Window::Key::Other, Tools::IconId::CancelButtonDown,
                               Tools::IconId::CancelButtonUp);
    auto dialog = Factory().CreateTitledWindow({"Dialog", {12, 8}, {0, 0}, L"Dialog", 0, 0});
    dialog->AddContent(ok);
    dialog->AddContent(cancel);
    int confirmed = 0;
    const auto okLink = ok->OnPressed();
    okLink->SetCallback([&](std::uint64_t) {
        ++confirmed;
        Windows().Close(dialog->GetId());
    });

    Then([&] {
        // Placed once the loop has centred the dialog.
        const auto at = dialog->GetPosition();
        ok->SetPosition({static_cast<unsigned short>(at.m_x + 16), static_cast<unsigned short>(at.m_y + 64)});
        cancel->SetPosition({static_cast<unsigned short>(at.m_x + 80), static_cast<unsigned short>(at.m_y + 64)});
    });
    Click(348, 410);
    Then([this] { InterfacePicture("modal_dialog"); });
    Key(SDLK_RETURN);
    Windows().ShowModal(dialog, 0);

    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(beneathPresses, 0);
    EXPECT_EQ(editorPresses, 0);
    EXPECT_FALSE(Windows().HasWindow(dialog->GetId()));

    Click(348, 410);
    RunScript();
    EXPECT_EQ(beneathPresses, 1);
}

TEST_F(UserInterface, DraggingTheTitleBarMovesTheWindowAndTheFrameMarksTheButtonUnderThePointer)
{
    const auto button = Button("Tool/Push", Ui::ButtonKind::Push);
    const auto window = ShownWindow("Tool", {100, 100}, {{button, {32, 64}}});
    Then([this] { InterfacePicture("window_before_drag"); });
    Drag(160, 110, 200, 150);
    RunScript();
    // Pointer motion is handled as it arrives, but the drag's end is published only at the next
    // tick: on a slow frame the motion right after the release still counts as dragging.
    RunUntil([] { return !Vyko::Singleton<Common::SMessageTotem>::Instance()->DragActive.Read(); });
    MoveTo(190, 230);
    RunScript();
    const auto picture = InterfacePicture("window_after_drag");

    EXPECT_EQ(window->GetPosition(), (Ui::Pixels{140, 140}));
    EXPECT_EQ(button->GetPosition(), (Ui::Pixels{172, 204}));
    // The selection frame's left edge, in "Ui/SelectionFrameColor".
    ASSERT_NE(picture, nullptr);
    const auto edge = picture->GetPixel(172, 212);
    EXPECT_NEAR(edge.m_x, 75, 3);
    EXPECT_NEAR(edge.m_y, 200, 3);
    EXPECT_NEAR(edge.m_z, 75, 3);
}

TEST_F(UserInterface, TheBackQuoteKeyShowsAndHidesTheDebugPanelWhichReportsTheFrameRate)
{
    const auto panel = Factory().GetDebugPanel();
    Key(SDLK_BACKQUOTE);
    RunScript();
    const auto drawable = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetPosition(), (Ui::Pixels{0, static_cast<unsigned short>(drawable.m_y - panel->GetSize().m_y)}));

    RunFor(milliseconds(1200));
    Ui::ITextPanel* text = nullptr;
    for (Ui::IWidget* part : panel->GetChildren())
    {
        text = text ? text : dynamic_cast<Ui::ITextPanel*>(part);
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLine(0)->GetText().rfind(L"Frame rate: ", 0), 0u);
    InterfacePicture("program_with_debug_panel");

    Key(SDLK_BACKQUOTE);
    RunScript();
    EXPECT_FALSE(panel->IsShown());
}
TEST_F(UserInterface, AClickedEditBoxTakesTheFocusAndTheTypedText)
{
    const auto box = Factory().CreateEditBox({"Tool/Name", {8, 2}, 20, Ui::AnyTextInput, 0});
    const auto window = ShownWindow("Tool", {100, 100}, {{box, {16, 48}}});

    Click(130, 160);
    Type("Zo\xC3\xAB \xC3\x9F");
    Key(SDLK_BACKSPACE);
    // The pointer leaves the box, so that only the box's own pixels are in the picture.
    MoveTo(260, 260);
    RunScript();
    const auto [withCaret, withoutCaret] = BlinkPictures(*box);
    ASSERT_NE(withCaret, nullptr);
    ::Test::HeadlessRenderer::SavePicture(*withCaret, "trellis", "focused_edit_box");

    EXPECT_TRUE(box->HasFocus());
    EXPECT_EQ(box->GetText(), L"Zo\u00EB ");
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The focus frame's left edge, in "Ui/FocusFrameColor".
    const auto edge = withCaret->GetPixel(116, 164);
    EXPECT_NEAR(edge.m_x, 200, 3);
    EXPECT_NEAR(edge.m_y, 75, 3);
    EXPECT_NEAR(edge.m_z, 75, 3);
    // The caret is what differs between the two phases of its blink: one cell wide, on one line,
    // under the place of the next character, which the trailing space puts one space's advance
    // (17 pixels at 24) right of the last glyph's ink.
    const Area inside = Inside(*box);
    const Area caret = Differing(*withCaret, *withoutCaret, inside);
    ASSERT_FALSE(caret.Empty());
    EXPECT_NEAR(caret.right - caret.left + 1, 16, 1);
    EXPECT_LE(caret.bottom - caret.top + 1, 3);
    const Area ink = Ink(*withoutCaret, {inside.left, inside.top, inside.right, caret.top - 1});
    ASSERT_FALSE(ink.Empty());
    EXPECT_LT(ink.bottom, caret.top);
    EXPECT_NEAR(caret.left - ink.right, 17, 4);

    Click(600, 500);
    RunScript();
    EXPECT_FALSE(box->HasFocus());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// The menu's owner shows the pop-up through the window manager and closes it when an option is
// chosen.
TEST_F(UserInterface, AMenuBarOptionOpensAPopUpWhoseOptionFiresAndClosesIt)
{
    const auto menuBar = Factory().CreateMenuBar(
        {{{Tools::IconId::CheckBoxDown, Tools::IconId::CheckBoxUp, Ui::ButtonKind::Push, Window::Key::Other, {}}},
         {},
         {2, 2},
         "Menu",
         0});
    menuBar->SetPosition({0, 0});
    menuBar->Show();
    Windows().Show(menuBar, 2);
    const auto popUp = Factory().CreatePopUpMenu({"Menu/PopUp", {L"Open", L"Save"}, {}, {6, 2}, 0});
    const auto open = menuBar->GetOptions()[0]->OnPressed();
    open->SetCallback([&](std::uint64_t) {
        popUp->SetPosition({0, 32});
        popUp->Show();
        Windows().Show(popUp, 2);
    });
    int saved = 0;
    const auto save = popUp->GetOptions()[1]->OnPressed();
    save->SetCallback([&](std::uint64_t) {
        ++saved;
        Windows().Close(popUp->GetId());
    });

    Click(16, 16);
    RunScript();
    ASSERT_TRUE(popUp->IsShown());
    EXPECT_TRUE(Windows().HasWindow(popUp->GetId()));

    Click(48, 80);
    RunScript();
    Windows().ReleaseClosed();
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(popUp->IsClosed());
    EXPECT_FALSE(Windows().HasWindow(popUp->GetId()));
}
// The pan reads the cursor's position; a drag that starts on a window is the window's alone.
TEST_F(UserInterface, ADragOverTheViewPansTheCameraAndADragOfTheDebugPanelOnlyMovesThePanel)
{
    const auto view = [] { return Renderer().GetStudio()->GetCamera(0)->GetPositioner()->GetViewMatrix(); };
    const auto panel = Factory().GetDebugPanel();
    Key(SDLK_BACKQUOTE);
    RunScript();
    const auto panelAt = panel->GetPosition();

    auto before = view();
    Drag(500, 300, 560, 340);
    RunScript();
    EXPECT_NE(view(), before);

    before = view();
    Drag(panelAt.m_x + 100, panelAt.m_y + 10, panelAt.m_x + 150, panelAt.m_y - 30);
    RunScript();
    EXPECT_EQ(view(), before);
    EXPECT_EQ(panel->GetPosition(), (Ui::Pixels{static_cast<unsigned short>(panelAt.m_x + 50),
                                                static_cast<unsigned short>(panelAt.m_y - 40)}));
}

TEST_F(UserInterface, TheDebugPanelsCloseButtonHidesItAndTheBackQuoteKeyShowsItAgain)
{
    const auto panel = Factory().GetDebugPanel();
    Key(SDLK_BACKQUOTE);
    RunScript();
    const auto at = panel->GetPosition();

    Click(at.m_x + 16, at.m_y + 16);
    RunScript();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(Windows().HasWindow(panel->GetId()));

    Key(SDLK_BACKQUOTE);
    RunScript();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(Windows().HasWindow(panel->GetId()));
}
TEST_F(UserInterface, DraggingAScrollHandleAlongItsBarScrollsIt)
{
    const auto bar = Factory().CreateVerticalScrollBar({"Tool/Scroll", {2, 10}, 20, 0});
    const auto window = ShownWindow("Tool", {100, 100}, {{bar, {16, 40}}});
    Ui::IButton* handle = nullptr;
    for (Ui::IWidget* part : bar->GetChildren())
    {
        auto* button = dynamic_cast<Ui::IButton*>(part);
        handle = button && button->GetKind() == Ui::ButtonKind::ScrollHandle ? button : handle;
    }
    ASSERT_NE(handle, nullptr);
    const auto at = handle->GetPosition();

    Drag(at.m_x + 8, at.m_y + 8, at.m_x + 8, at.m_y + 68);
    RunScript();

    EXPECT_GT(bar->GetScrollPosition(), 0u);
    EXPECT_TRUE(handle->IsReleased());
    EXPECT_EQ(window->GetPosition(), (Ui::Pixels{100, 100}));
}
} // namespace
