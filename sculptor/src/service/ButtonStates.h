#pragma once
// What a button's state number means to the widget library.
#include <cstdint>

namespace Editor::ButtonState
{
// Drawn raised: the save option shows so that there are unsaved changes.
inline constexpr std::uint32_t Raised = 0;
inline constexpr std::uint32_t Normal = 1;
inline constexpr std::uint32_t Disabled = 2;
} // namespace Editor::ButtonState
