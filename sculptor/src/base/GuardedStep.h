#pragma once
// One step of a sequence that must run to its end whatever one of its steps does: the editor's
// shut-down, the studio put back after sprites. Main thread only.
#include <functional>
#include <string_view>

namespace Editor
{
// Runs the step. What it throws goes no further: it is logged as the error
// "<sequence>, <step>: <reason>", and the caller's next step runs. Never throws.
void GuardedStep(std::string_view sequence, std::string_view step, const std::function<void()>& action) noexcept;
} // namespace Editor
