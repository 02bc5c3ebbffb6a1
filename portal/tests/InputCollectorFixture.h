#pragma once
// An input collector over SDL's event queue with the real frame utility and unique ids, a fake
// clock, configuration and log. Events are pushed into SDL's queue as the window system would.
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>

#include <bedrock/FrameUtility.h>
#include <bedrock/RuntimeUniqueId.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/SdlEvents.h>

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class InputCollectorTest : public testing::Test
{
protected:
    static constexpr std::uint64_t defaultPeriod = 16666;

    // Drains SDL's queue, lets a poll period pass and ticks, so the dispatch runs once.
    void Dispatch()
    {
        m_collector->QueryInputEvents();
        m_time->Advance(defaultPeriod);
        m_frames->Tick();
    }

    // SDL itself may drop text events while its text input is off; the collector must cope either way.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void KeyDown(SDL_Keycode code, Uint8 repeat = 0) { Push(::Test::KeyEvent(code, true, repeat)); }
    static void KeyUp(SDL_Keycode code) { Push(::Test::KeyEvent(code, false)); }

    static void MouseButton(Uint32 type, Uint8 button)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        Push(event);
    }
    static void ButtonDown(Uint8 button) { MouseButton(SDL_MOUSEBUTTONDOWN, button); }
    static void ButtonUp(Uint8 button) { MouseButton(SDL_MOUSEBUTTONUP, button); }

    static void Wheel(Sint32 x, Sint32 y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.x = x;
        event.wheel.y = y;
        Push(event);
    }

    static void Motion(Sint32 x, Sint32 y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }

    static void Text(const std::string& utf8) { Push(::Test::TextEvent(utf8)); }

    static void WindowSubEvent(Uint8 subEvent)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = subEvent;
        Push(event);
    }

    // Callbacks write what happened here, in order.
    std::vector<std::string> m_calls;

    Window::KeyCallback Record(const std::string& name, bool consume = false)
    {
        return [this, name, consume](Window::ModeSet) {
            m_calls.push_back(name);
            return consume;
        };
    }

    // Also records the count the button callback received.
    Window::ButtonCallback RecordButton(const std::string& name, bool consume = false)
    {
        return [this, name, consume](unsigned int count, Window::ModeSet) {
            m_calls.push_back(name + " x" + std::to_string(count));
            return consume;
        };
    }

    std::function<void()> RecordEvent(const std::string& name)
    {
        return [this, name] { m_calls.push_back(name); };
    }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_time;
    ::Test::Registered<Common::SFrameUtility> m_frames = ::Test::Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    ::Test::Registered<Common::Unique::SRuntimeUniqueId> m_ids =
        ::Test::Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    ::Test::Registered<Window::SWindowFactory> m_windows = ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    ::Test::Registered<Window::SInputCollector> m_collector =
        ::Test::Registered<Window::SInputCollector>::Adopt(Window::ManufactureInputCollector());
};
