/*
 * Maps SDL key codes to the portal's Key and Mode values through two fixed tables, each turned
 * into a hash map the first time its lookup function runs. Codes missing from the key table become
 * Key::Other, while codes missing from the mode table give an empty optional. The six modifier
 * keys appear only in the mode table, so the key lookup reports them as Key::Other.
 */
#include "Keycodes.h"

#include <portal/Key.h>

#include <SDL2/SDL_keyboard.h>

#include <unordered_map>
#include <utility>

namespace Window
{
namespace
{
// Both quote codes give Quote: which one a layout sends for that key varies.
const std::pair<SDL_Keycode, Key> keyTable[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_F1, Key::F1},
    {SDLK_F2, Key::F2},
    {SDLK_F3, Key::F3},
    {SDLK_F4, Key::F4},
    {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6},
    {SDLK_F7, Key::F7},
    {SDLK_F8, Key::F8},
    {SDLK_F9, Key::F9},
    {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},
    {SDLK_PAUSE, Key::Pause},
    {SDLK_a, Key::A},
    {SDLK_b, Key::B},
    {SDLK_c, Key::C},
    {SDLK_d, Key::D},
    {SDLK_e, Key::E},
    {SDLK_f, Key::F},
    {SDLK_g, Key::G},
    {SDLK_h, Key::H},
    {SDLK_i, Key::I},
    {SDLK_j, Key::J},
    {SDLK_k, Key::K},
    {SDLK_l, Key::L},
    {SDLK_m, Key::M},
    {SDLK_n, Key::N},
    {SDLK_o, Key::O},
    {SDLK_p, Key::P},
    {SDLK_q, Key::Q},
    {SDLK_r, Key::R},
    {SDLK_s, Key::S},
    {SDLK_t, Key::T},
    {SDLK_u, Key::U},
    {SDLK_v, Key::V},
    {SDLK_w, Key::W},
    {SDLK_x, Key::X},
    {SDLK_y, Key::Y},
    {SDLK_z, Key::Z},
    {SDLK_RETURN, Key::Return},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_1, Key::Digit1},
    {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},
    {SDLK_4, Key::Digit4},
    {SDLK_5, Key::Digit5},
    {SDLK_6, Key::Digit6},
    {SDLK_7, Key::Digit7},
    {SDLK_8, Key::Digit8},
    {SDLK_9, Key::Digit9},
    {SDLK_0, Key::Digit0},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_QUOTE, Key::Quote},
    {SDLK_QUOTEDBL, Key::Quote},
    {SDLK_PERIOD, Key::Period},
    {SDLK_COMMA, Key::Comma},
    {SDLK_SLASH, Key::Slash},
    {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_SCROLLLOCK, Key::ScrollLock},
    {SDLK_NUMLOCKCLEAR, Key::NumLock},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_DELETE, Key::Delete},
};

// Left and right modifiers stay apart, so SDLK_LSHIFT and SDLK_RSHIFT give different modes.
const std::pair<SDL_Keycode, Mode> modeTable[] = {
    {SDLK_LSHIFT, Mode::LeftShift},     {SDLK_LALT, Mode::LeftAlt},   {SDLK_LCTRL, Mode::LeftControl},
    {SDLK_RSHIFT, Mode::RightShift},    {SDLK_RALT, Mode::RightAlt},  {SDLK_RCTRL, Mode::RightControl},
};

// Size is deduced from the array reference, so a table can grow without any count being updated
// here.
template <class Value, std::size_t Size>
std::unordered_map<SDL_Keycode, Value> MakeLookup(const std::pair<SDL_Keycode, Value> (&table)[Size])
{
    return std::unordered_map<SDL_Keycode, Value>(std::begin(table), std::end(table));
}
} // namespace

Key KeyFromKeycode(const SDL_Keysym& keysym)
{
    // Built once on first call; C++ makes this static's initialisation happen exactly once even if
    // calls overlap across threads.
    static const auto lookup = MakeLookup(keyTable);
    // Looks up the layout-dependent key code (sym), not the scancode: SDLK_F5 gives Key::F5, while
    // a code absent from the table, such as a keypad key, falls through to Key::Other.
    const auto found = lookup.find(keysym.sym);
    return found == lookup.end() ? Key::Other : found->second;
}

std::optional<Mode> ModeFromKeycode(SDL_Keycode code)
{
    static const auto lookup = MakeLookup(modeTable);
    // For example SDLK_LCTRL gives Mode::LeftControl, and SDLK_a gives no value.
    const auto found = lookup.find(code);
    if (found == lookup.end())
    {
        return std::nullopt;
    }
    return found->second;
}
} // namespace Window
