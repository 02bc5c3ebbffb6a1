/*
 * Checks the keyboard mapping and the shared input numbering. NumberedKeys lists, for each key
 * number from 0 to 75, the SDL keycodes expected to give it, and the first test runs every pair
 * through KeyFromKeycode. The second test feeds keycodes that must give Key::Other. The
 * InputOrdinal tests pin the ordinals of keys, modes, mouse buttons and window events, and check
 * that ordered containers of these types iterate in that same order.
 */
#include <portal/Button.h>
#include <portal/Key.h>
#include <portal/Mode.h>
#include <portal/WindowEvent.h>

#include <SDL2/SDL_keyboard.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace
{
using Window::Key;

// Only sym is set; scancode and modifiers stay zero, so the mapping is exercised on the keycode
// alone.
Key KeyOf(SDL_Keycode code)
{
    SDL_Keysym keysym{};
    keysym.sym = code;
    return Window::KeyFromKeycode(keysym);
}

// Reaches a key by its number, including numbers no named enumerator has, such as 500 below.
Key KeyNumber(std::uint32_t number)
{
    return static_cast<Key>(number);
}

// The whole keyboard table, written out in the order of the key numbers.
std::vector<std::pair<SDL_Keycode, Key>> NumberedKeys()
{
    // Escape is number 0, and the loops below continue the numbering: F1 to F12 are 1 to 12, Pause
    // is 13, 'a' to 'z' are 14 to 39 ('z' is 14 + 25), Return is 40 and Backquote is 41.
    std::vector<std::pair<SDL_Keycode, Key>> table = {{SDLK_ESCAPE, Key::Escape}};
    const SDL_Keycode functionKeys[] = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,  SDLK_F5,  SDLK_F6,
                                        SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};
    for (std::uint32_t index = 0; index < 12; ++index)
    {
        table.push_back({functionKeys[index], KeyNumber(1 + index)});
    }
    table.push_back({SDLK_PAUSE, Key::Pause});
    for (char letter = 'a'; letter <= 'z'; ++letter)
    {
        table.push_back({letter, KeyNumber(14 + (letter - 'a'))});
    }
    // 13, 8, 9 and 127 are SDL's keycodes for Return, Backspace, Tab and Delete, equal to their
    // ASCII values.
    table.push_back({13, Key::Return});
    table.push_back({'`', Key::Backquote});
    const char digits[] = "1234567890";
    for (std::uint32_t index = 0; index < 10; ++index)
    {
        // '1' is 42 and '0' is 51, following keyboard order rather than digit value.
        table.push_back({digits[index], KeyNumber(42 + index)});
    }
    // Continues from 52 (Minus) to 75 (Delete); Quote appears twice, once for each quote
    // character, so the table has 77 entries for 76 keys.
    const std::pair<SDL_Keycode, Key> rest[] = {
        {'-', Key::Minus},        {'=', Key::Equals},        {'[', Key::LeftBracket},        {']', Key::RightBracket},
        {';', Key::Semicolon},    {'\'', Key::Quote},        {'"', Key::Quote},              {'.', Key::Period},
        {',', Key::Comma},        {'/', Key::Slash},         {'\\', Key::Backslash},         {8, Key::Backspace},
        {9, Key::Tab},            {SDLK_CAPSLOCK, Key::CapsLock}, {SDLK_SCROLLLOCK, Key::ScrollLock},
        {SDLK_NUMLOCKCLEAR, Key::NumLock}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
        {SDLK_PAGEDOWN, Key::PageDown},    {SDLK_PAGEUP, Key::PageUp}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},         {127, Key::Delete},
    };
    table.insert(table.end(), std::begin(rest), std::end(rest));
    return table;
}

TEST(KeyFromKeycode, EveryNumberedKeyComesFromItsCode)
{
    std::set<Key> seen;
    for (const auto& [code, key] : NumberedKeys())
    {
        EXPECT_EQ(KeyOf(code), key) << "key code " << code;
        seen.insert(key);
    }
    // Counts distinct expected keys, so Quote's two codes count once.
    EXPECT_EQ(seen.size(), 76u) << "every number 0-75 is reached by some code";
}

TEST(KeyFromKeycode, KeysWithoutNumberAreOther)
{
    // 'A' and '!' give Other: only the lowercase, unshifted characters in the table are mapped.
    std::vector<SDL_Keycode> others = {' ',        SDLK_INSERT, SDLK_PRINTSCREEN, SDLK_LGUI,  SDLK_RGUI,  SDLK_F13,
                                       SDLK_F24,   SDLK_MENU,   SDLK_APPLICATION, SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL,
                                       SDLK_RCTRL, SDLK_LALT,   SDLK_RALT,        SDLK_UNKNOWN, '!',       'A'};
    // SDL numbers the keypad keys from divide to period contiguously, so the loop covers all of
    // them; none is folded onto the main keyboard's digits or symbols.
    for (SDL_Keycode code = SDLK_KP_DIVIDE; code <= SDLK_KP_PERIOD; ++code)
    {
        others.push_back(code);
    }
    for (const SDL_Keycode code : {SDLK_KP_EQUALS, SDLK_KP_COMMA, SDLK_KP_00, SDLK_KP_000, SDLK_KP_HEXADECIMAL})
    {
        others.push_back(code);
    }
    for (const auto code : others)
    {
        EXPECT_EQ(KeyOf(code), Key::Other) << "key code " << code;
    }
}

TEST(InputOrdinal, FollowsTheSharedOrderOfKeysModesButtonsAndWindowEvents)
{
    struct Case
    {
        std::uint32_t ordinal;
        std::uint32_t expected;
    };
    // Keys 0 to 39 take ordinals 1 to 40, the six modes take 41 to 46, and keys 40 to 75 continue
    // at 47 to 82. Other and out-of-range values give 0. Buttons step by 10 from 4000, and window
    // events start at 100000, where the unnamed value 9 still gives 100003.
    const Case cases[] = {
        {InputOrdinal(Key::Escape), 1},
        {InputOrdinal(Key::Z), 40},
        {InputOrdinal(Window::Mode::LeftShift), 41},
        {InputOrdinal(Window::Mode::RightControl), 46},
        {InputOrdinal(Key::Return), 47},
        {InputOrdinal(Key::Delete), 82},
        {InputOrdinal(Key::Other), 0},
        {InputOrdinal(KeyNumber(500)), 0},
        {InputOrdinal(static_cast<Window::Mode>(6)), 0},
        {InputOrdinal(Window::Button::Left), 4000},
        {InputOrdinal(Window::Button::Right), 4010},
        {InputOrdinal(Window::Button::Middle), 4020},
        {InputOrdinal(Window::Button::WheelUp), 4030},
        {InputOrdinal(Window::Button::WheelDown), 4040},
        {InputOrdinal(static_cast<Window::Button>(5)), 0},
        {InputOrdinal(Window::WindowEvent::Close), 100000},
        {InputOrdinal(Window::WindowEvent::Maximized), 100002},
        {InputOrdinal(static_cast<Window::WindowEvent>(9)), 100003},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index)
    {
        EXPECT_EQ(cases[index].ordinal, cases[index].expected) << "case " << index;
    }
}

TEST(InputOrdinal, OrderedContainersIterateByNumberWithOtherFirst)
{
    // The expected orders match the ordinals above: Other (0) first, then Escape (1), Z (40),
    // Return (47) and Delete (82).
    const std::set<Key> keys = {Key::Delete, Key::Return, Key::Other, Key::Z, Key::Escape};
    EXPECT_EQ(std::vector<Key>(keys.begin(), keys.end()),
              (std::vector<Key>{Key::Other, Key::Escape, Key::Z, Key::Return, Key::Delete}));

    const Window::ModeSet modes = {Window::Mode::RightControl, Window::Mode::LeftShift, Window::Mode::LeftControl};
    EXPECT_EQ(std::vector<Window::Mode>(modes.begin(), modes.end()),
              (std::vector<Window::Mode>{Window::Mode::LeftShift, Window::Mode::LeftControl, Window::Mode::RightControl}));

    // The unnamed event 7 sorts last, after Maximized.
    const std::map<Window::WindowEvent, int> events = {{static_cast<Window::WindowEvent>(7), 0},
                                                       {Window::WindowEvent::Maximized, 0},
                                                       {Window::WindowEvent::Close, 0}};
    EXPECT_EQ(events.begin()->first, Window::WindowEvent::Close);
    EXPECT_EQ(events.rbegin()->first, static_cast<Window::WindowEvent>(7));
}
} // namespace
