#pragma once
// The studio's configuration keys, made when the library loads. Angles in configuration values
// are degrees (DegreesToRadians converts them).
#include <common/ConfigKeys.h>
#include <common/Coordinates.h>
#include <common/Rgb.h>

namespace Vulkan::StudioKeys
{
template <class T>
using Key = Common::Config::KeyWithDefault<T>;
using Triple = Vyko::three_dimensional_coordinate<float>;

// The eye's offset from the orbit centre.
extern const Key<Triple> ApertureDefaultPosition;
// Pitch, yaw and roll of the orbit.
extern const Key<Triple> RootDefaultAngles;
// The sun's direction before any turn.
extern const Key<Triple> SunDefaultPosition;
extern const Key<Common::Rgb> SunDefaultColor;
extern const Key<Common::Rgb> AmbientDefaultColor;
// Thousandths of full light, 0 to 1000.
extern const Key<int> SunDefaultIntensityPermille;
} // namespace Vulkan::StudioKeys
