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

// The input poll period in microseconds.
inline std::uint64_t ReadPollPeriod(SConfigFile& config)
{
    return ReadPeriodOfRate(config, WindowPollRate);
}
} // namespace Common::Config
