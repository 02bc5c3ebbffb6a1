#pragma once
// The seed provider's step, taken here without the service so that the self test's random
// inputs are the same on every run whatever the provider was seeded with. Any thread.
#include <common/SeedStep.h>

#include <cstdint>

namespace Selfcheck
{
inline std::uint64_t NextSeed(std::uint64_t s)
{
    return Common::SeedStep(s);
}
} // namespace Selfcheck
