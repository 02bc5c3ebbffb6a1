#pragma once
// The renderer's occasional purge of long content lists after an on-screen frame. Which frames
// purge is decided by a process-wide pseudo-random sequence, so the cost of a purge is spread
// over frames instead of falling on every one. Main thread only.
#include "contexts/ContentRenderingContext.h"

#include <cstdint>
#include <functional>

namespace Vulkan
{
// The sequence's step: ((s × 121483647 + 551201) mod (s × 995613 + 94553)) × 1232133 − 3321350,
// wrapping in 64 bits. For the one state whose divisor wraps to 0 the dividend is used unchanged.
std::uint64_t NextCleanUpValue(std::uint64_t state);

// The next value of the process-wide sequence, which starts from the time provider's Now at its
// first use (Vyko::MissingInstance without a time provider).
std::uint64_t DrawCleanUpValue();

// For each context in draw order, one value is drawn; unless it is a multiple of 3600, a
// renderable list of more than 1000 entries and a retiring list of more than 100 are purged.
void CleanUpDeadContent(const ContentRenderingContexts& contexts, const std::function<std::uint64_t()>& draw);
} // namespace Vulkan
