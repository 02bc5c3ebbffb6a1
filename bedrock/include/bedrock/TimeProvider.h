#pragma once
// The system's clock: steady microseconds since the provider was made, precise waits, and periodic
// functions of time. Made once by the host; fillers and periodic functions belong to their holders
// and must be released before the provider goes. Now, WaitFor and IPeriodic::Value may be called
// from any thread.
#include <common/Export.h>
#include <toolbelt/Scoped.h>

#include <cstdint>

namespace Common
{
enum class PeriodicKind : std::uint32_t
{
    Sine = 0,
    Square = 1,
    Triangle = 2,
    RisingSawtooth = 3,
    FallingSawtooth = 4,
};

// A function of the registered time provider's Now with a fixed period.
class VYKO_API IPeriodic : public Vyko::Intrudable
{
public:
    virtual float Value() = 0;
};

class VYKO_API STimeProvider
{
public:
    virtual ~STimeProvider() = default;

    virtual void SetEpoch(std::uint64_t epochMicroseconds) = 0;
    virtual std::uint64_t Now() = 0;
    virtual void WaitFor(std::uint64_t durationMicroseconds) = 0;
    // Releasing the handle waits until the duration has passed since it was made.
    virtual boost::intrusive_ptr<Vyko::IScoped> MakeScopedFiller(std::uint64_t durationMicroseconds) = 0;
    virtual void RunSleepBenchmark() = 0;
    virtual boost::intrusive_ptr<IPeriodic> MakePeriodic(std::uint32_t kind, std::uint64_t periodMicroseconds, float parameter) = 0;
};

// Throws "Multiple instances of STimeProvider!" at a second call.
VYKO_API STimeProvider* ManufactureTimeProvider();
} // namespace Common
