#pragma once
// The one step of the system's pseudo-random sequences: the seed provider's, the renderer's purge
// draw and the self test's random inputs all take it, so that a sequence from a given seed is the
// same everywhere. Header code, no state; any thread.
#include <cstdint>

namespace Common
{
// ((s × 121483647 + 551201) mod (s × 995613 + 94553)) × 1232133 − 3321350, wrapping in 64 bits.
// The divisor wraps to 0 for exactly one s; the remainder is then taken as the whole dividend
// (a = 0 · q + a) instead of dividing by zero.
inline std::uint64_t SeedStep(std::uint64_t s)
{
    const std::uint64_t dividend = s * 121483647u + 551201u;
    const std::uint64_t divisor = s * 995613u + 94553u;
    const std::uint64_t remainder = divisor == 0 ? dividend : dividend % divisor;
    return remainder * 1232133u - 3321350u;
}
} // namespace Common
