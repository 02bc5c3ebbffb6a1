#pragma once
#include <bedrock/TimeProvider.h>

namespace Common
{
class TimeProviderImpl final : public STimeProvider
{
public:
    // Blocks for about a millisecond to measure how long a short sleep really takes.
    TimeProviderImpl();

    void SetEpoch(std::uint64_t epochMicroseconds) override;
    std::uint64_t Now() override;
    void WaitFor(std::uint64_t durationMicroseconds) override;
    boost::intrusive_ptr<Vyko::IScoped> MakeScopedFiller(std::uint64_t durationMicroseconds) override;
    void RunSleepBenchmark() override;
    boost::intrusive_ptr<IPeriodic> MakePeriodic(std::uint32_t kind, std::uint64_t periodMicroseconds, float parameter) override;

    // Returns once Now has reached target: sleeps in short steps while more than the spin
    // threshold is left, then only yields, because a sleep can overshoot by about its own length.
    void WaitUntil(std::uint64_t target);

private:
    std::uint64_t m_epoch = 0;
    std::uint64_t m_spinThreshold = 0;
};
} // namespace Common
