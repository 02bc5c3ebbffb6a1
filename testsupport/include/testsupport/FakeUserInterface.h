#pragma once
// The user interface's services as the host and the editor call them, keeping what they are told
// in public members for the test to inspect or preset. Register them for a test with
//   Test::Registered<Ui::SWindowManager, Test::FakeWindowManager> windows;
// Header-only: a test that uses them links trellis_headers (the widget library is not needed).
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Test
{
class FakeDebugPanel final : public Ui::IDebugPanel
{
public:
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    bool IsShown() const override { return m_shown; }
    std::uint64_t GetId() const override { return m_id; }
    Vyko::two_dimensional_coordinate<unsigned short> GetSize() const override { return m_size; }
    void SetPosition(const Vyko::two_dimensional_coordinate<unsigned short>& position) override
    {
        m_position = position;
        ++m_placements;
    }
    void SetMessage(const std::wstring& text, std::uint16_t line) override { m_lines[line] = text; }

    bool m_shown = false;
    std::uint64_t m_id = 4711;
    Vyko::two_dimensional_coordinate<unsigned short> m_size{240, 120};
    Vyko::two_dimensional_coordinate<unsigned short> m_position{16, 16};
    int m_placements = 0;
    std::map<std::uint16_t, std::wstring> m_lines;
};

class FakeUiFactory final : public Ui::SUiFactory
{
public:
    boost::intrusive_ptr<Ui::IDebugPanel> GetDebugPanel() override { return m_panel; }

    boost::intrusive_ptr<FakeDebugPanel> m_panel{new FakeDebugPanel()};
};

class FakeWindowManager final : public Ui::SWindowManager
{
public:
    void Show(const boost::intrusive_ptr<Ui::IWidget>& window, std::uint8_t layer) override
    {
        m_windows[window->GetId()] = {window, layer};
    }
    bool HasWindow(std::uint64_t windowId) const override { return m_windows.count(windowId) != 0; }
    void Update() override { ++m_updates; }
    void ReleaseClosed() override { ++m_releases; }
    void SetFrameFunction(const std::function<bool()>& frameFunction) override { m_frameFunction = frameFunction; }

    struct Shown
    {
        boost::intrusive_ptr<Ui::IWidget> window;
        std::uint8_t layer = 0;
    };
    std::map<std::uint64_t, Shown> m_windows;
    int m_updates = 0;
    int m_releases = 0;
    std::function<bool()> m_frameFunction;
};

class FakeCursor final : public Ui::SCursor
{
public:
    void Update() override { ++m_updates; }
    Vyko::two_dimensional_coordinate<float> GetNormalizedPosition() const override { return m_normalizedPosition; }

    Vyko::two_dimensional_coordinate<float> m_normalizedPosition;
    int m_updates = 0;
};
} // namespace Test
