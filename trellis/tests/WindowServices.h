#pragma once
// The window manager and the cursor on the services of UiServices.h, with the real UI factory
// and mouse input pushed through SDL's queue into the real input collector.
#include "Button.h"
#include "Panel.h"
#include "TitledWindow.h"
#include "UiFactoryImpl.h"
#include "UiServices.h"
#include "WindowManagerImpl.h"

#include <testsupport/SdlEvents.h>
#include <trellis/TextPanel.h>

#include <string>

namespace UiTest
{
// The UI factory as the host makes it, without the export's checks.
class WithUiFactory : public WithInput
{
protected:
    ::Test::Registered<Ui::SUiFactory, Ui::UiFactoryImpl> m_uiFactory;
};

class WithWindowManager : public WithUiFactory
{
protected:
    // The pointer moves at once: motion is dispatched while the queue is drained.
    void MoveTo(int x, int y)
    {
        ::Test::SendEvent(::Test::MouseMotionEvent(x, y));
        m_collector->QueryInputEvents();
    }
    // Buttons reach their reactors at the next dispatch tick; each tick after a press holds it.
    void Button(Uint8 button, bool down)
    {
        ::Test::SendEvent(::Test::MouseButtonEvent(button, down));
        Dispatch();
    }
    void Press() { Button(SDL_BUTTON_LEFT, true); }
    void Release() { Button(SDL_BUTTON_LEFT, false); }
    void ClickAt(int x, int y)
    {
        MoveTo(x, y);
        Press();
        Release();
    }

    Ui::WindowManagerImpl& Windows() { return *m_windows; }
    bool DragActive() { return Totem().DragActive.Read(); }
    // The focused window's line of the debug panel.
    std::wstring DebugLine(std::uint16_t line)
    {
        auto panel = m_uiFactory->GetDebugPanel();
        for (Ui::IWidget* part : panel->GetChildren())
        {
            if (auto* text = dynamic_cast<Ui::ITextPanel*>(part))
            {
                return text->GetLine(line)->GetText();
            }
        }
        return L"(no text panel)";
    }

    static boost::intrusive_ptr<Ui::IPanel> Panel(const std::string& name, const Ui::Pixels& at,
                                                  const Ui::Pixels& size = {100, 50})
    {
        auto panel = Ui::MakePanel({name, size, Ui::Color::Uniform({10, 20, 30}), 0});
        panel->SetPosition(at);
        panel->Show();
        return panel;
    }
    static boost::intrusive_ptr<Ui::IButton> MakeButton(const std::string& name, Ui::ButtonKind kind,
                                                        Window::Key shortcut = Window::Key::Other)
    {
        return Ui::MakeButton(
            {name, {2, 2}, Tools::IconId::CheckBoxDown, Tools::IconId::CheckBoxUp, kind, 0, shortcut, {}}, {});
    }
    // 224 × 288 pixels: the bar over the first 32 rows, the background below.
    static boost::intrusive_ptr<Ui::ITitledWindow> TitledWindow(const std::string& name, const Ui::Pixels& at,
                                                                Ui::Cells closeCells = {0, 0})
    {
        auto window = Ui::MakeTitledWindow({name, {14, 16}, closeCells, L"Title", 0, 0});
        window->SetPosition(at);
        return window;
    }

    ::Test::Registered<Ui::SWindowManager, Ui::WindowManagerImpl> m_windows =
        ::Test::Registered<Ui::SWindowManager, Ui::WindowManagerImpl>::Adopt(Ui::ManufactureWindowManager());
};
} // namespace UiTest
