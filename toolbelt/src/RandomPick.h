#pragma once
// The one random step of the sparse containers: a minimal standard generator on a seed the
// caller holds, so a draw sequence repeats exactly from the same seed.
#include <algorithm>
#include <cstdint>

namespace Vyko
{
// From the smaller bound up to the larger one minus 1 (the larger bound itself is never drawn
// unless both are equal); callers that need every member reachable pass an exclusive upper bound.
inline int RandomPick(int a, int b, std::uint64_t& seed)
{
    if (a == b)
    {
        return a;
    }
    const std::int64_t lo = std::min(a, b);
    const std::int64_t hi = std::max(a, b);
    constexpr std::uint64_t modulus = 2147483647;
    std::uint64_t s = seed % modulus;
    if (s == 0)
    {
        s = 1;
    }
    s = s * 48271 % modulus;
    seed = s;
    return static_cast<int>(lo + static_cast<std::int64_t>(s % static_cast<std::uint64_t>(hi - lo)));
}
} // namespace Vyko
