#pragma once
// What a button does besides being pressed: the window manager closes a window through its Close
// button, a modal window needs a Confirm and a Cancel button, a ScrollHandle can be dragged, and a
// Toggle stays pressed until it is released. Push is every other button. A plain value.
#include <cstdint>

namespace Ui
{
enum class ButtonKind : std::uint32_t
{
    Push = 0,
    Toggle = 1,
    Close = 2,
    Confirm = 3,
    Cancel = 4,
    ScrollHandle = 5,
};
} // namespace Ui
