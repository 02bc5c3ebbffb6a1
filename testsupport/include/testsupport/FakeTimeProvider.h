#pragma once
// A clock the test moves by hand. WaitFor advances it instead of sleeping.
#include <bedrock/TimeProvider.h>

#include <atomic>

namespace Test
{
class FakeTimeProvider final : public Common::STimeProvider
{
public:
    void SetEpoch(std::uint64_t) override {}
    std::uint64_t Now() override { return m_now.load(); }
    void WaitFor(std::uint64_t durationMicroseconds) override { m_now += durationMicroseconds; }
    boost::intrusive_ptr<Vyko::IScoped> MakeScopedFiller(std::uint64_t) override { return nullptr; }
    void RunSleepBenchmark() override {}
    boost::intrusive_ptr<Common::IPeriodic> MakePeriodic(std::uint32_t, std::uint64_t, float) override { return nullptr; }

    void SetNow(std::uint64_t microseconds) { m_now = microseconds; }
    void Advance(std::uint64_t microseconds) { m_now += microseconds; }

private:
    std::atomic<std::uint64_t> m_now{0};
};
} // namespace Test
