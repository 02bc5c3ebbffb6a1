/*
 * Fakes of the user interface services: a widget base with neutral answers, a debug panel that
 * remembers what it is told, a factory, a window manager and a cursor. The factory creates no
 * widgets. It returns the same debug panel on every GetDebugPanel and passes on a preset string
 * table. The window manager keeps shown windows in a map keyed by each widget's own GetId, so a
 * later window with the same id replaces the earlier entry. The test reads the maps, lists and
 * counters afterwards, and presets the cursor's positions itself.
 */
#pragma once
// The user interface's services as the host and the editor call them, keeping what they are told
// in public members for the test to inspect or preset. Register them for a test with
//   Test::Registered<Ui::SWindowManager, Test::FakeWindowManager> windows;
// Header-only: a test that uses them links trellis_headers (the widget library is not needed).
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WidgetVisitor.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Test
{
// Every operation of a widget with a neutral answer: never shown or closed, no parts, id 0, no
// focus, no events (a null link), state 1. A fake widget derives it with its own interface, whose
// visitor overload Accept calls, and overrides what the test looks at.
template <class Interface>
class NeutralWidget : public Interface
{
public:
    // The casts select the visitor's overload for the interface given as the template argument,
    // not one for the base widget. A fake therefore has to derive with its own interface for
    // Accept to reach the right Visit.
    void Accept(Ui::ConstWidgetVisitor& visitor) const override { visitor.Visit(static_cast<const Interface&>(*this)); }
    void Accept(Ui::WidgetVisitor& visitor) override { visitor.Visit(static_cast<Interface&>(*this)); }
    void Show() override {}
    void Hide() override {}
    void Close() override {}
    bool IsClosed() const override { return false; }
    bool IsShown() const override { return false; }
    std::uint64_t GetId() const override { return 0; }
    std::uint8_t GetZDepth() const override { return 1; }
    std::uint16_t GetZ() const override { return 0; }
    void SetZ(std::uint16_t) override {}
    std::string GetName() const override { return {}; }
    std::vector<Ui::IWidget*> GetChildren() const override { return {}; }
    std::vector<Ui::IWidget*> GetChildren() override { return {}; }
    void SetFocus(Vyko::ConstHandle<Ui::IFocusToken>) override {}
    bool HasFocus() const override { return false; }
    // The state is always 1, since SetState ignores its argument.
    std::uint32_t GetState() const override { return 1; }
    void SetState(std::uint32_t) override {}
    void Refresh() override {}
    boost::intrusive_ptr<Ui::IUiLink> CreateLink() override { return nullptr; }
    void Actuate(Ui::Pixels) override {}
    std::optional<Ui::SignedPixels> GetActuation(bool) override { return std::nullopt; }

    void SetSize(const Ui::Pixels&) override {}
    Ui::Pixels GetSize() const override { return {}; }
    void SetPosition(const Ui::Pixels&) override {}
    Ui::Pixels GetPosition() const override { return {}; }
    void Move(const Ui::Pixels&) override {}
    bool NeedsRelayout() const override { return false; }
    void Relayout() override {}
    void RelayoutDone() override {}
};

// Overrides only showing, the id, the position and messages. All else keeps the neutral answers:
// SetSize is ignored, so GetSize always returns m_size.
class FakeDebugPanel final : public NeutralWidget<Ui::IDebugPanel>
{
public:
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    bool IsShown() const override { return m_shown; }
    std::uint64_t GetId() const override { return m_id; }
    Ui::Pixels GetSize() const override { return m_size; }
    Ui::Pixels GetPosition() const override { return m_position; }
    // Counts every call, so a test can tell a repeated move to the same place from no move at all.
    void SetPosition(const Ui::Pixels& position) override
    {
        m_position = position;
        ++m_placements;
    }
    // Keeps one text per line number. Writing a line again replaces its text, and unwritten lines
    // have no entry.
    void SetMessage(const std::wstring& text, std::uint16_t line) override { m_lines[line] = text; }

    bool m_shown = false;
    // A non-zero preset, unlike the neutral base's 0.
    std::uint64_t m_id = 4711;
    Ui::Pixels m_size{240, 120};
    Ui::Pixels m_position{16, 16};
    int m_placements = 0;
    std::map<std::uint16_t, std::wstring> m_lines;
};

// Makes no widgets (every Create gives null), keeps the language it was given and hands out the
// preset string table and its one debug panel.
class FakeUiFactory : public Ui::SUiFactory
{
public:
    boost::intrusive_ptr<Ui::IFrame> CreateFrame(const Ui::FrameDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::IImage> CreateImage(const Ui::ImageDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::IPanel> CreatePanel(const Ui::PanelDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::IImage> CreateIcon(Tools::IconId) override { return nullptr; }
    boost::intrusive_ptr<Ui::IImage> CreateCursorIcon(Tools::IconId) override { return nullptr; }
    boost::intrusive_ptr<Ui::IButton> CreateButton(const Ui::ButtonDescription&, const Ui::ButtonColors&) override
    {
        return nullptr;
    }
    boost::intrusive_ptr<Ui::IText> CreateText(const Ui::TextDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::ITitleBar> CreateTitleBar(const Ui::TitleBarDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::ITextPanel> CreateTextPanel(const Ui::TextPanelDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::IMenuBar> CreateMenuBar(const Ui::MenuBarDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::ITextButton> CreateTextButton(const Ui::TextButtonDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::IPopUpMenu> CreatePopUpMenu(const Ui::PopUpMenuDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::INumericUpDown> CreateNumericUpDown(const Ui::NumericUpDownDescription&) override
    {
        return nullptr;
    }
    boost::intrusive_ptr<Ui::ITitledWindow> CreateTitledWindow(const Ui::TitledWindowDescription&) override
    {
        return nullptr;
    }
    boost::intrusive_ptr<Ui::IEditBox> CreateEditBox(const Ui::EditBoxDescription&) override { return nullptr; }
    boost::intrusive_ptr<Ui::IScrollBar> CreateHorizontalScrollBar(const Ui::ScrollBarDescription&) override
    {
        return nullptr;
    }
    boost::intrusive_ptr<Ui::IScrollBar> CreateVerticalScrollBar(const Ui::ScrollBarDescription&) override
    {
        return nullptr;
    }
    // Returns the same panel on every call, so what one caller does to it is visible to the next
    // and to the test through m_panel.
    boost::intrusive_ptr<Ui::IDebugPanel> GetDebugPanel() override { return m_panel; }
    boost::intrusive_ptr<Ui::ITitledWindowDecorator> CreateTitledWindowDecorator() override { return nullptr; }
    // Only stores the language; m_strings is left as it is.
    void SetLanguage(const std::wstring& language) override { m_language = language; }
    Ui::IStrings* GetStrings() const override { return m_strings; }
    std::vector<boost::intrusive_ptr<Ui::IText>> CreateTextLines(const std::wstring&, const std::string&, std::uint16_t,
                                                                 Ui::TextSize) override
    {
        return {};
    }

    boost::intrusive_ptr<FakeDebugPanel> m_panel{new FakeDebugPanel()};
    std::wstring m_language = L"English";
    // Null until the test presets a table; GetStrings passes it on unchanged.
    Ui::IStrings* m_strings = nullptr;
};

// Registers windows by id without ordering, focusing or drawing them; ShowModal records the
// window and returns at once, as the real one does without a frame function.
class FakeWindowManager : public Ui::SWindowManager
{
public:
    // Unwraps the provider to its widget and records that widget, as a direct ShowModal would.
    void ShowModal(const boost::intrusive_ptr<Ui::IWidgetProvider>& provider, Ui::WindowLayer layer) override
    {
        ShowModal(provider->GetWidget(), layer);
    }
    // Records the window as modal and returns at once. Showing the same id again overwrites both
    // its layer and its modal flag.
    void ShowModal(const boost::intrusive_ptr<Ui::IWidget>& window, Ui::WindowLayer layer) override
    {
        m_windows[window->GetId()] = {window, layer, true};
    }
    void Show(const boost::intrusive_ptr<Ui::IWidgetProvider>& provider, Ui::WindowLayer layer) override
    {
        Show(provider->GetWidget(), layer);
    }
    // Records the window as not modal. A window shown modally and then shown again this way loses
    // its modal flag.
    void Show(const boost::intrusive_ptr<Ui::IWidget>& window, Ui::WindowLayer layer) override
    {
        m_windows[window->GetId()] = {window, layer, false};
    }
    void Close(std::uint64_t windowId) override
    {
        // Only ids that were registered go into m_closed, so closing an unknown id, or the same id
        // a second time, adds nothing. The widget's own Close is not called.
        if (m_windows.erase(windowId) != 0)
        {
            m_closed.push_back(windowId);
        }
    }
    // Null for an id that was never shown or has been closed.
    boost::intrusive_ptr<Ui::IWidget> FindWindow(std::uint64_t windowId) const override
    {
        const auto found = m_windows.find(windowId);
        return found != m_windows.end() ? found->second.window : nullptr;
    }
    bool HasWindow(std::uint64_t windowId) const override { return m_windows.count(windowId) != 0; }
    Ui::IWidget* FocusWindowAt(Ui::SignedPixels) override { return nullptr; }
    std::vector<Ui::IWidget*> GetWidgetsAt(Ui::SignedPixels) const override { return {}; }
    Ui::IWidget* GetActiveWindow() const override { return nullptr; }
    void Update() override { ++m_updates; }
    // Calls each widget's Hide but keeps every entry, so HasWindow and GetWindows still report the
    // windows afterwards.
    void HideAll() override
    {
        for (auto& [id, shown] : m_windows)
        {
            shown.window->Hide();
        }
    }
    void ReleaseClosed() override { ++m_releases; }
    // Only stored for the test; nothing here ever runs it.
    void SetFrameFunction(const std::function<bool()>& frameFunction) override { m_frameFunction = frameFunction; }
    // Lists windows in ascending id order, which is the map's order, not the order they were
    // shown.
    std::vector<boost::intrusive_ptr<Ui::IWidget>> GetWindows() const override
    {
        std::vector<boost::intrusive_ptr<Ui::IWidget>> windows;
        for (const auto& [id, shown] : m_windows)
        {
            windows.push_back(shown.window);
        }
        return windows;
    }

    struct Shown
    {
        boost::intrusive_ptr<Ui::IWidget> window;
        std::uint8_t layer = 0;
        bool modal = false;
    };
    std::map<std::uint64_t, Shown> m_windows;
    std::vector<std::uint64_t> m_closed;
    int m_updates = 0;
    int m_releases = 0;
    std::function<bool()> m_frameFunction;
};

// The pointer where the test puts it.
class FakeCursor : public Ui::SCursor
{
public:
    // Stores the id it is given; the preset value is only what GetShape-free tests see before the
    // first call.
    void SetShape(std::uint32_t iconId) override { m_shape = iconId; }
    void Update() override { ++m_updates; }
    // Nothing here sets m_hidden back to false; only the test can reset it.
    void Hide() override { m_hidden = true; }
    Vyko::two_dimensional_coordinate<float> GetNormalizedPosition() const override { return m_normalizedPosition; }
    Vyko::two_dimensional_coordinate<short> GetPosition() const override { return m_position; }

    // The normalised and pixel positions are independent; the test presets each one, and neither
    // is derived from the other.
    Vyko::two_dimensional_coordinate<float> m_normalizedPosition;
    Vyko::two_dimensional_coordinate<short> m_position;
    std::uint32_t m_shape = 125;
    bool m_hidden = false;
    int m_updates = 0;
};
} // namespace Test
