#pragma once
// What reactors call back, and the priority that orders key, button and cursor reactors.
// A callback that returns true consumes the input: reactors of a later priority do not see it.
// Callbacks run on the main thread, inside the input collector's poll or dispatch.
#include <common/Coordinates.h>
#include <portal/Mode.h>

#include <cstdint>
#include <functional>
#include <string>

namespace Window
{
// Lower numbers are served first: 100 user interface, 200 editor, 300 camera input.
using InputPriority = std::uint16_t;

using KeyCallback = std::function<bool(ModeSet)>;
// The unsigned argument is the count of presses, always 1.
using ButtonCallback = std::function<bool(unsigned int, ModeSet)>;
// The position in window pixels.
using CursorCallback = std::function<bool(Vyko::two_dimensional_coordinate<short>, ModeSet)>;
using TextCallback = std::function<void(const std::wstring&)>;
using ModeCallback = std::function<void()>;
using WindowCallback = std::function<void()>;
} // namespace Window
