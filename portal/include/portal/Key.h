#pragma once
// The keys the window layer hands to key reactors, numbered in keyboard order (not by key code).
// Modifier keys are modes (Mode.h), never keys. Plain values; any thread.
#include <common/Export.h>

#include <cstdint>

struct SDL_Keysym;

namespace Window
{
enum class Key : std::uint32_t
{
    Escape = 0,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Pause,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Return,
    Backquote,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Semicolon,
    Quote,
    Period,
    Comma,
    Slash,
    Backslash,
    Backspace,
    Tab,
    CapsLock,
    ScrollLock,
    NumLock,
    Home,
    End,
    PageDown,
    PageUp,
    Left,
    Right,
    Up,
    Down,
    Delete,
    // Every key without a number (Space, keypad, system keys, modifiers...); no reactor receives it.
    Other = 76,
};

// Where the key stands in the order every ordered container of the window layer uses: Other and
// unknown values first, then the keys by number, leaving 41-46 to the modes.
constexpr std::uint32_t InputOrdinal(Key key)
{
    const auto number = static_cast<std::uint32_t>(key);
    if (number <= 39)
    {
        return number + 1;
    }
    if (number <= 75)
    {
        return number + 7;
    }
    return 0;
}

constexpr bool operator<(Key left, Key right)
{
    return InputOrdinal(left) < InputOrdinal(right);
}

// The key of a key event's layout-dependent key code; Other for every code without a number.
VYKO_API Key KeyFromKeycode(const SDL_Keysym& keysym);
} // namespace Window
