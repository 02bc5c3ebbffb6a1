#pragma once
// The mouse buttons the window layer reports; the wheel counts as two buttons that are only ever
// pressed, once per wheel event. Plain values; any thread.
#include <cstdint>

namespace Window
{
enum class Button : std::uint32_t
{
    Left = 0,
    Right = 1,
    Middle = 2,
    WheelUp = 3,
    WheelDown = 4,
};

// The user interface keys its own containers by Button with this order too; unknown values first.
constexpr std::uint32_t InputOrdinal(Button button)
{
    const auto number = static_cast<std::uint32_t>(button);
    return number <= 4 ? 4000 + 10 * number : 0;
}

constexpr bool operator<(Button left, Button right)
{
    return InputOrdinal(left) < InputOrdinal(right);
}
} // namespace Window
