#pragma once
// The six modifier keys, tracked apart from keys: left and right of a kind are different modes.
// A ModeSet holds what the collector has seen pressed and not yet released; every key, button and
// cursor callback gets its own copy. Plain values; any thread.
#include <cstdint>
#include <set>

namespace Window
{
enum class Mode : std::uint32_t
{
    LeftShift = 0,
    LeftAlt = 1,
    LeftControl = 2,
    RightShift = 3,
    RightAlt = 4,
    RightControl = 5,
};

// Modes sit between the letters and Return in the order shared with keys; unknown values first.
constexpr std::uint32_t InputOrdinal(Mode mode)
{
    const auto number = static_cast<std::uint32_t>(mode);
    return number <= 5 ? number + 41 : 0;
}

constexpr bool operator<(Mode left, Mode right)
{
    return InputOrdinal(left) < InputOrdinal(right);
}

using ModeSet = std::set<Mode>;
} // namespace Window
