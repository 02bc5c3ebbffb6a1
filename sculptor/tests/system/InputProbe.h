#pragma once
// What of one button or key reaches a priority: presses, holds and releases counted as they
// arrive, each let through. At 300 it stands where the camera input does, so it sees exactly what
// the editor's bindings at 200 leave over; at 150 it sees every hold before the tools do. An
// action may run at each hold, before the tools at later priorities see it. Header code.
#include <portal/Button.h>
#include <portal/ButtonReactor.h>
#include <portal/InputCollector.h>
#include <portal/Key.h>
#include <portal/KeyReactor.h>
#include <toolbelt/Singleton.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <utility>

namespace SculptorTest
{
class InputProbe
{
public:
    static constexpr Window::InputPriority Camera = 300;

    InputProbe(const InputProbe&) = delete;
    InputProbe& operator=(const InputProbe&) = delete;

    explicit InputProbe(Window::Button button, Window::InputPriority priority = Camera)
        : m_buttonReactor(Vyko::Singleton<Window::SInputCollector>::Instance()->CreateButtonReactor(button, priority))
    {
        m_buttonReactor->SetPressCallback([this](unsigned int, Window::ModeSet) { return Count(m_presses); });
        m_buttonReactor->SetHoldCallback([this](unsigned int, Window::ModeSet) {
            if (m_onHold)
            {
                m_onHold();
            }
            return Count(m_holds);
        });
        m_buttonReactor->SetReleaseCallback([this](unsigned int, Window::ModeSet) { return Count(m_releases); });
    }
    explicit InputProbe(Window::Key key, Window::InputPriority priority = Camera)
        : m_keyReactor(Vyko::Singleton<Window::SInputCollector>::Instance()->CreateKeyReactor(key, priority))
    {
        m_keyReactor->SetPressCallback([this](Window::ModeSet) { return Count(m_presses); });
        m_keyReactor->SetHoldCallback([this](Window::ModeSet) { return Count(m_holds); });
        m_keyReactor->SetReleaseCallback([this](Window::ModeSet) { return Count(m_releases); });
    }

    int Presses() const { return m_presses; }
    int Holds() const { return m_holds; }
    int Releases() const { return m_releases; }
    void Reset() { m_presses = m_holds = m_releases = 0; }
    void OnHold(std::function<void()> action) { m_onHold = std::move(action); }

private:
    static bool Count(int& counter)
    {
        ++counter;
        return false;
    }

    boost::intrusive_ptr<Window::IButtonReactor> m_buttonReactor;
    boost::intrusive_ptr<Window::IKeyReactor> m_keyReactor;
    std::function<void()> m_onHold;
    int m_presses = 0;
    int m_holds = 0;
    int m_releases = 0;
};
} // namespace SculptorTest
