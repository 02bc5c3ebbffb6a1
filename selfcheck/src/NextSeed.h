#pragma once
// The seed provider's step, taken here without the service so that the self test's random
// inputs are the same on every run whatever the provider was seeded with. Any thread.
#include <cstdint>

namespace Selfcheck
{
// ((s × 121483647 + 551201) mod (s × 995613 + 94553)) × 1232133 − 3321350, wrapping in 64 bits.
// For the one s whose divisor wraps to 0 the dividend is taken unchanged, as the provider does,
// instead of dividing by zero.
inline std::uint64_t NextSeed(std::uint64_t s)
{
    const std::uint64_t dividend = s * 121483647u + 551201u;
    const std::uint64_t divisor = s * 995613u + 94553u;
    const std::uint64_t remainder = divisor == 0 ? dividend : dividend % divisor;
    return remainder * 1232133u - 3321350u;
}
} // namespace Selfcheck
