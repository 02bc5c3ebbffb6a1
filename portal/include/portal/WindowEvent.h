#pragma once
// The window events a window reactor can wait for; every other window event is dropped.
// Plain values; any thread.
#include <cstdint>

namespace Window
{
enum class WindowEvent : std::uint32_t
{
    Close = 0,
    Minimized = 1,
    Maximized = 2,
};

// Unknown values order after the three known ones, unlike the other input enumerations.
constexpr std::uint32_t InputOrdinal(WindowEvent event)
{
    const auto number = static_cast<std::uint32_t>(event);
    return number <= 2 ? 100000 + number : 100003;
}

constexpr bool operator<(WindowEvent left, WindowEvent right)
{
    return InputOrdinal(left) < InputOrdinal(right);
}
} // namespace Window
