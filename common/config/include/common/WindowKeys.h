#pragma once
// The window and mouse settings shared by the host and the window layer.
#include <common/ConfigKeys.h>

#include <cstdint>

namespace Common::Config
{
inline const KeyWithDefault<int> WindowPollRate{"Window/Input/PollRate", 60};
inline const KeyWithDefault<Vyko::two_dimensional_coordinate<unsigned short>> WindowResolution{"Window/Resolution", {1000, 1000}};
inline const KeyWithDefault<int> WindowFullScreen{"Window/FullScreen", 0};
inline const KeyWithDefault<Vyko::two_dimensional_coordinate<unsigned short>> MouseLookSensitivity{"Mouse/LookSensitivity", {2500, 2500}};
inline const KeyWithDefault<int> MouseInvertedVertical{"Mouse/InvertedVertical", 0};

// The input poll period in microseconds. A rate of 0 would divide by zero, and a negative rate or
// one above a million would give a period of 0, so those poll at the default rate instead.
inline std::uint64_t ReadPollPeriod(SConfigFile& config)
{
    int rate = ReadKey(config, WindowPollRate);
    if (rate <= 0 || rate > 1'000'000)
    {
        rate = WindowPollRate.defaultValue;
    }
    return 1'000'000u / static_cast<std::uint64_t>(rate);
}
} // namespace Common::Config
