#pragma once
// Input events as the window system queues them, for tests that feed the real input collector
// through SDL's queue (SDL's dummy video driver is enough). Header-only: links SDL2.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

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

inline void SendEvent(SDL_Event event)
{
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}
} // namespace Test
