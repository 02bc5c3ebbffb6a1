/*
 * Measures microseconds from an epoch set to the steady clock at construction, so Now starts near
 * 0. A wait sleeps in 1 ms steps while it is far from its target and only yields when close; the
 * border between the two is twice what one such sleep took at construction.
 */
#include "TimeProviderImpl.h"

#include "Periodic.h"
#include "ScopedTimeFiller.h"
#include "SteadyClock.h"

#include <toolbelt/Singleton.h>

#include <array>
#include <chrono>
#include <iostream>
#include <thread>

namespace Common
{
namespace
{
constexpr auto g_sleepStep = std::chrono::microseconds(1000);
}

TimeProviderImpl::TimeProviderImpl() : m_epoch(SteadyMicroseconds())
{
    const auto before = Now();
    std::this_thread::sleep_for(g_sleepStep);
    // A sleep measured at 1100 us, for example, gives a threshold of 2200 us.
    m_spinThreshold = 2 * (Now() - before);
}

void TimeProviderImpl::SetEpoch(std::uint64_t epochMicroseconds)
{
    m_epoch = epochMicroseconds;
}

std::uint64_t TimeProviderImpl::Now()
{
    return SteadyMicroseconds() - m_epoch;
}

void TimeProviderImpl::WaitFor(std::uint64_t durationMicroseconds)
{
    WaitUntil(Now() + durationMicroseconds);
}

void TimeProviderImpl::WaitUntil(std::uint64_t target)
{
    for (;;)
    {
        const auto now = Now();
        if (now >= target)
        {
            return;
        }
        std::this_thread::yield();
        if (target - now > m_spinThreshold)
        {
            std::this_thread::sleep_for(g_sleepStep);
        }
    }
}

boost::intrusive_ptr<Vyko::IScoped> TimeProviderImpl::MakeScopedFiller(std::uint64_t durationMicroseconds)
{
    return new ScopedTimeFiller(*this, durationMicroseconds);
}

void TimeProviderImpl::RunSleepBenchmark()
{
    // The entries are milliseconds; each is scaled to microseconds for the filler.
    static const std::array<std::uint64_t, 6> milliseconds = {1000, 500, 250, 125, 75, 30};
    auto* clock = Vyko::Singleton<STimeProvider>::Instance();
    for (const auto duration : milliseconds)
    {
        const auto start = clock->Now();
        // The returned handle is dropped at the end of this statement, and its release is where
        // the filler waits, so elapsed covers the whole duration.
        MakeScopedFiller(duration * 1000);
        const auto elapsed = clock->Now() - start;
        std::cout << elapsed << "us : " << static_cast<float>(elapsed * 0.000001) << "s\n";
    }
}

boost::intrusive_ptr<IPeriodic> TimeProviderImpl::MakePeriodic(std::uint32_t kind, std::uint64_t periodMicroseconds,
                                                               float parameter)
{
    return Common::MakePeriodic(kind, periodMicroseconds, parameter);
}
} // namespace Common
