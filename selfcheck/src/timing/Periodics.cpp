#include "timing/Periodics.h"

#include "entry/SelfcheckState.h"

#include <bedrock/TimeProvider.h>
#include <toolbelt/Singleton.h>

#include <array>
#include <fstream>

namespace Selfcheck
{
namespace
{
struct PeriodicSpec
{
    Common::PeriodicKind kind;
    float parameter;
};

constexpr std::uint64_t Period = 1000000;

// The sawtooths fall before they rise; the sine and the sawtooths have no use for the parameter.
constexpr std::array<PeriodicSpec, 5> Columns{{{Common::PeriodicKind::Sine, 0.5f},
                                               {Common::PeriodicKind::Square, 0.75f},
                                               {Common::PeriodicKind::Triangle, 0.9f},
                                               {Common::PeriodicKind::FallingSawtooth, 0.5f},
                                               {Common::PeriodicKind::RisingSawtooth, 0.5f}}};
} // namespace

void PreparePeriodics()
{
    auto& clock = *Vyko::Singleton<Common::STimeProvider>::Instance();
    for (const PeriodicSpec& column : Columns)
    {
        State().periodics.push_back(clock.MakePeriodic(static_cast<std::uint32_t>(column.kind), Period, column.parameter));
    }
    std::ofstream(State().periodicsFile, std::ios::out | std::ios::trunc);
}

void WritePeriodicsLine()
{
    std::ofstream file(State().periodicsFile, std::ios::out | std::ios::app);
    const char* separator = "";
    for (const auto& periodic : State().periodics)
    {
        file << separator;
        // A provider that makes no periodic of a kind leaves its column empty.
        if (periodic)
        {
            file << periodic->Value();
        }
        separator = "\t";
    }
    file << '\n';
}
} // namespace Selfcheck
