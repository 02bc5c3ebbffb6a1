#pragma once
// A clock the test moves by hand. WaitFor advances it instead of sleeping. Its square periodics
// follow the hand-moved clock; it makes no other kind (null). In the advancing mode every read
// first moves the clock by a set step, so no two reads give the same time (model versions and
// other stamps taken from it all differ).
#include <bedrock/TimeProvider.h>

#include <algorithm>
#include <atomic>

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
        if (kind != static_cast<std::uint32_t>(Common::PeriodicKind::Square))
        {
            return nullptr;
        }
        return new SquareWave(*this, periodMicroseconds, parameter);
    }

    void SetNow(std::uint64_t microseconds) { m_now = microseconds; }
    void Advance(std::uint64_t microseconds) { m_now += microseconds; }
    // Every Now from here on moves the clock by the step before reading it; 0 ends the mode.
    void AdvanceOnEveryRead(std::uint64_t stepMicroseconds) { m_stepPerRead = stepMicroseconds; }

private:
    // 1 during the duty fraction at the start of every period, 0 in the rest.
    class SquareWave final : public Common::IPeriodic
    {
    public:
        SquareWave(FakeTimeProvider& clock, std::uint64_t period, float duty)
            : m_clock(clock), m_period(period), m_duty(std::clamp(duty, 0.0f, 1.0f))
        {
        }

        float Value() override
        {
            const float phase = m_period == 0 ? 0.0f : static_cast<float>(m_clock.Now() % m_period) / m_period;
            return phase < m_duty ? 1.0f : 0.0f;
        }

    private:
        FakeTimeProvider& m_clock;
        std::uint64_t m_period;
        float m_duty;
    };

    std::atomic<std::uint64_t> m_now{0};
    std::atomic<std::uint64_t> m_stepPerRead{0};
};
} // namespace Test
