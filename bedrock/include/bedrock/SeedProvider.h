#pragma once
// 64-bit seeds for random processes: mixed from the clock, or a fixed sequence after SetSeed.
// Made once by the host after the time provider, whose clock it reads while unseeded. Main thread
// only.
#include <common/Export.h>

#include <cstdint>

namespace Common
{
class VYKO_API SSeedProvider
{
public:
    virtual ~SSeedProvider() = default;

    virtual void SetSeed(std::uint64_t seed) = 0;
    virtual std::uint64_t NextSeed() = 0;
};

// Needs the time provider. Throws "Multiple instances of SSeedProvider" at a second call, then
// "SSeedProvider requires STimeProvider!".
VYKO_API SSeedProvider* ManufactureSeedProvider();
} // namespace Common
