/*
 * Produces seeds by stepping a state through SeedStep, or through the clock while the state is 0,
 * with the previous value shifted in and the mix's sign alternating.
 */
#include "SeedProviderImpl.h"

#include <bedrock/TimeProvider.h>
#include <common/SeedStep.h>
#include <toolbelt/Singleton.h>

namespace Common
{
SeedProviderImpl::SeedProviderImpl()
{
    for (int step = 0; step < 4; ++step)
    {
        Step();
    }
}

std::uint64_t SeedProviderImpl::Mix(std::uint64_t x)
{
    return SeedStep(x);
}

void SeedProviderImpl::SetSeed(std::uint64_t seed)
{
    m_state = seed;
    m_current = Mix(seed);
}

std::uint64_t SeedProviderImpl::NextSeed()
{
    Step();
    Step();
    return m_current;
}

void SeedProviderImpl::Step()
{
    const std::uint64_t shifted = m_current << 16;
    std::uint64_t mix = 0;
    if (m_state != 0)
    {
        m_state = Mix(m_state);
        mix = m_state;
    }
    else
    {
        mix = Vyko::Singleton<STimeProvider>::Instance()->Now();
    }
    // The sign, cast to unsigned, negates modulo 2^64 on odd steps; NextSeed takes two steps, so
    // its result always comes from a negated mix.
    m_current = (mix * static_cast<std::uint64_t>(static_cast<std::int64_t>(m_sign))) ^ shifted;
    m_sign = -m_sign;
}
} // namespace Common
