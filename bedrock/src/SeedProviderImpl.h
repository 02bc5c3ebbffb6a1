#pragma once
#include <bedrock/SeedProvider.h>

namespace Common
{
class SeedProviderImpl final : public SSeedProvider
{
public:
    // Mixes the clock four times, so even the first seed depends on the time of creation.
    SeedProviderImpl();

    void SetSeed(std::uint64_t seed) override;
    std::uint64_t NextSeed() override;

    // The mixing function; every operation wraps modulo 2^64.
    static std::uint64_t Mix(std::uint64_t x);

private:
    void Step();

    // 0: the clock is mixed instead of the state.
    std::uint64_t m_state = 0;
    std::uint64_t m_current = 0;
    std::int32_t m_sign = 1;
};
} // namespace Common
