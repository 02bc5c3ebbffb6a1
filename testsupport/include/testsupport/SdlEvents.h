#pragma once
// Input events as the window system queues them, for tests that feed the real input collector
// through SDL's queue (SDL's dummy video driver is enough). Header-only: links SDL2.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <string>

namespace Test
{
inline SDL_Event KeyEvent(SDL_Keycode key, bool down, Uint8 repeat = 0)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
}

// The text of one text-input event, as UTF-8; longer texts are cut to what one event holds. SDL
// drops these while its text input is off.
inline SDL_Event TextEvent(const std::string& utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.type = event.type;
    utf8.copy(event.text.text, sizeof(event.text.text) - 1);
    return event;
}

// SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE or SDL_BUTTON_RIGHT.
inline SDL_Event MouseButtonEvent(Uint8 button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.type = event.type;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    return event;
}

// One step of the wheel: up for a positive amount.
inline SDL_Event MouseWheelEvent(Sint32 amount)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.type = event.type;
    event.wheel.y = amount;
    return event;
}

// The pointer at (x, y) in window pixels.
inline SDL_Event MouseMotionEvent(Sint32 x, Sint32 y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = event.type;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// The window manager's close button of the window SDL numbers windowId: the program's close
// request, which asks about unsaved changes as Exit does. (SDL_QUIT, what SDL makes of SIGTERM and
// SIGINT where nobody caught them first, counts alike; the program catches them itself.)
inline SDL_Event WindowCloseEvent(Uint32 windowId)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.type = event.type;
    event.window.windowID = windowId;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    return event;
}

inline void SendEvent(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}
} // namespace Test
