#pragma once
// Key codes of the six modifier keys, which the collector tracks as modes instead of keys.
#include <portal/Mode.h>

#include <SDL2/SDL_keycode.h>

#include <optional>

namespace Window
{
std::optional<Mode> ModeFromKeycode(SDL_Keycode code);
} // namespace Window
