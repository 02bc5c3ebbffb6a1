#include "Periodic.h"

#include <toolbelt/Singleton.h>

#include <algorithm>
#include <cmath>

namespace Common
{
namespace
{
// 2π rounded to single precision.
constexpr float g_fullTurn = 6.2831855f;
} // namespace

float PhasePeriodic::Value()
{
    // A period of 0 has no phase to speak of; it stays at the start of its cycle.
    if (m_period == 0)
    {
        return AtPhase(0.0f);
    }
    const auto now = Vyko::Singleton<STimeProvider>::Instance()->Now();
    return AtPhase(static_cast<float>(now % m_period) / static_cast<float>(m_period));
}

float SinePeriodic::AtPhase(float phase) const
{
    return std::sin(phase * g_fullTurn);
}

SquarePeriodic::SquarePeriodic(std::uint64_t periodMicroseconds, float duty)
    : PhasePeriodic(periodMicroseconds), m_duty(std::clamp(duty, 0.0f, 1.0f))
{
}

float SquarePeriodic::AtPhase(float phase) const
{
    return phase >= m_duty ? 0.0f : 1.0f;
}

TrianglePeriodic::TrianglePeriodic(std::uint64_t periodMicroseconds, float peak)
    : PhasePeriodic(periodMicroseconds), m_peak(std::clamp(peak, 0.0f, 1.0f))
{
}

float TrianglePeriodic::AtPhase(float phase) const
{
    if (phase <= m_peak)
    {
        // With the peak at 0 the only phase up to it is 0 itself: the top of the fall.
        return m_peak > 0.0f ? phase / m_peak : 1.0f;
    }
    return (1.0f - phase) / (1.0f - m_peak);
}

float RisingSawtoothPeriodic::AtPhase(float phase) const
{
    return phase;
}

float FallingSawtoothPeriodic::AtPhase(float phase) const
{
    return 1.0f - phase;
}

float NullPeriodic::Value()
{
    return 1.0f;
}

boost::intrusive_ptr<IPeriodic> MakePeriodic(std::uint32_t kind, std::uint64_t periodMicroseconds, float parameter)
{
    switch (static_cast<PeriodicKind>(kind))
    {
    case PeriodicKind::Sine:
        return new SinePeriodic(periodMicroseconds);
    case PeriodicKind::Square:
        return new SquarePeriodic(periodMicroseconds, parameter);
    case PeriodicKind::Triangle:
        return new TrianglePeriodic(periodMicroseconds, parameter);
    case PeriodicKind::RisingSawtooth:
        return new RisingSawtoothPeriodic(periodMicroseconds);
    case PeriodicKind::FallingSawtooth:
        return new FallingSawtoothPeriodic(periodMicroseconds);
    }
    return new NullPeriodic();
}
} // namespace Common
