/*
 * Defines each studio configuration key by its name, paired with its default value.
 */
#include "StudioKeys.h"

namespace Vulkan::StudioKeys
{
const Key<Triple> ApertureDefaultPosition{"Studio/Camera/ApertureDefaultPosition", {0.0f, 6.0f, -203.0f}};
// The order is pitch, yaw, roll in degrees, so 30 is the pitch.
const Key<Triple> RootDefaultAngles{"Studio/Camera/RootDefaultAngles", {30.0f, 45.0f, 0.0f}};
const Key<Triple> SunDefaultPosition{"Studio/Sun/DefaultPosition", {-0.3f, 1.5f, -1.0f}};
const Key<Common::Rgb> SunDefaultColor{"Studio/Sun/DefaultColor", {255, 255, 255}};
const Key<Common::Rgb> AmbientDefaultColor{"Studio/Ambient/DefaultColor", {51, 51, 51}};
const Key<int> SunDefaultIntensityPermille{"Studio/Sun/DefaultIntensityPermille", 800};
} // namespace Vulkan::StudioKeys
