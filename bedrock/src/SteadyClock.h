#pragma once
#include <chrono>
#include <cstdint>

namespace Common
{
// Microseconds of the steady clock, truncated; the time provider subtracts its epoch, the
// profiler uses them as they are.
inline std::uint64_t SteadyMicroseconds()
{
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint64_t>(nanoseconds.count()) / 1000;
}
} // namespace Common
