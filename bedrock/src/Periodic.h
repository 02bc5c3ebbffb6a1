#pragma once
#include <bedrock/TimeProvider.h>

namespace Common
{
// A function of the phase t in [0, 1) of the registered time provider's Now within the period.
class PhasePeriodic : public IPeriodic
{
public:
    explicit PhasePeriodic(std::uint64_t periodMicroseconds) : m_period(periodMicroseconds) {}

    float Value() final;

protected:
    virtual float AtPhase(float phase) const = 0;

private:
    std::uint64_t m_period;
};

class SinePeriodic final : public PhasePeriodic
{
public:
    using PhasePeriodic::PhasePeriodic;

protected:
    float AtPhase(float phase) const override;
};

// 1 before the duty fraction of the period, 0 from there on.
class SquarePeriodic final : public PhasePeriodic
{
public:
    SquarePeriodic(std::uint64_t periodMicroseconds, float duty);

protected:
    float AtPhase(float phase) const override;

private:
    float m_duty;
};

// Rises from 0 to 1 until the peak fraction of the period, then falls back to 0.
class TrianglePeriodic final : public PhasePeriodic
{
public:
    TrianglePeriodic(std::uint64_t periodMicroseconds, float peak);

protected:
    float AtPhase(float phase) const override;

private:
    float m_peak;
};

class RisingSawtoothPeriodic final : public PhasePeriodic
{
public:
    using PhasePeriodic::PhasePeriodic;

protected:
    float AtPhase(float phase) const override;
};

class FallingSawtoothPeriodic final : public PhasePeriodic
{
public:
    using PhasePeriodic::PhasePeriodic;

protected:
    float AtPhase(float phase) const override;
};

// What an unknown kind gives: always 1.
class NullPeriodic final : public IPeriodic
{
public:
    float Value() override;
};

boost::intrusive_ptr<IPeriodic> MakePeriodic(std::uint32_t kind, std::uint64_t periodMicroseconds, float parameter);
} // namespace Common
