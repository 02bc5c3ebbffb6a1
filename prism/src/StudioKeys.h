#pragma once
// The studio's configuration keys, made when the library loads. Angles in configuration values
// are degrees.
#include <common/ConfigKeys.h>
#include <common/Coordinates.h>

namespace Vulkan::StudioKeys
{
inline constexpr float DegreesToRadians = 0.017453292f;

// The eye's offset from the orbit centre.
extern const Common::Config::KeyWithDefault<Vyko::three_dimensional_coordinate<float>> ApertureDefaultPosition;
// Pitch, yaw and roll of the orbit, in degrees.
extern const Common::Config::KeyWithDefault<Vyko::three_dimensional_coordinate<float>> RootDefaultAngles;
} // namespace Vulkan::StudioKeys
