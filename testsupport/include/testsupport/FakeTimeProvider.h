#pragma once
// A clock the test moves by hand. WaitFor advances it instead of sleeping. Its periodics follow
// the hand-moved clock with the shapes of the real provider's; an unknown kind gives null. In the
// advancing mode every read
// first moves the clock by a set step, so no two reads give the same time (model versions and
// other stamps taken from it all differ).
#include <bedrock/TimeProvider.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Test
{
class FakeTimeProvider final : public Common::STimeProvider
{
public:
    void SetEpoch(std::uint64_t) override {}
    std::uint64_t Now() override
    {
        const std::uint64_t step = m_stepPerRead.load();
        return m_now.fetch_add(step) + step;
    }
    void WaitFor(std::uint64_t durationMicroseconds) override { m_now += durationMicroseconds; }
    boost::intrusive_ptr<Vyko::IScoped> MakeScopedFiller(std::uint64_t) override { return nullptr; }
    void RunSleepBenchmark() override {}
    boost::intrusive_ptr<Common::IPeriodic> MakePeriodic(std::uint32_t kind, std::uint64_t periodMicroseconds,
                                                         float parameter) override
    {
        if (kind > static_cast<std::uint32_t>(Common::PeriodicKind::FallingSawtooth))
        {
            return nullptr;
        }
        return new Wave(*this, static_cast<Common::PeriodicKind>(kind), periodMicroseconds, parameter);
    }

    void SetNow(std::uint64_t microseconds) { m_now = microseconds; }
    void Advance(std::uint64_t microseconds) { m_now += microseconds; }
    // Every Now from here on moves the clock by the step before reading it; 0 ends the mode.
    void AdvanceOnEveryRead(std::uint64_t stepMicroseconds) { m_stepPerRead = stepMicroseconds; }

private:
    // At phase t of the period: the sine sin(2πt); the square 1 before the parameter (the duty)
    // and 0 from there; the triangle rising to 1 at the parameter (the peak) and falling back to
    // 0; the sawtooths t and 1 - t.
    class Wave final : public Common::IPeriodic
    {
    public:
        Wave(FakeTimeProvider& clock, Common::PeriodicKind kind, std::uint64_t period, float parameter)
            : m_clock(clock), m_kind(kind), m_period(period), m_parameter(std::clamp(parameter, 0.0f, 1.0f))
        {
        }

        float Value() override
        {
            const float t = m_period == 0 ? 0.0f : static_cast<float>(m_clock.Now() % m_period) / m_period;
            switch (m_kind)
            {
            case Common::PeriodicKind::Sine:
                return std::sin(t * 6.2831855f);
            case Common::PeriodicKind::Square:
                return t < m_parameter ? 1.0f : 0.0f;
            case Common::PeriodicKind::Triangle:
                if (t <= m_parameter)
                {
                    return m_parameter > 0.0f ? t / m_parameter : 1.0f;
                }
                return (1.0f - t) / (1.0f - m_parameter);
            case Common::PeriodicKind::RisingSawtooth:
                return t;
            case Common::PeriodicKind::FallingSawtooth:
                break;
            }
            return 1.0f - t;
        }

    private:
        FakeTimeProvider& m_clock;
        Common::PeriodicKind m_kind;
        std::uint64_t m_period;
        float m_parameter;
    };

    std::atomic<std::uint64_t> m_now{0};
    std::atomic<std::uint64_t> m_stepPerRead{0};
};
} // namespace Test
