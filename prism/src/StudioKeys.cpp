#include "StudioKeys.h"

namespace Vulkan::StudioKeys
{
const Common::Config::KeyWithDefault<Vyko::three_dimensional_coordinate<float>> ApertureDefaultPosition{
    "Studio/Camera/ApertureDefaultPosition", {0.0f, 6.0f, -203.0f}};
const Common::Config::KeyWithDefault<Vyko::three_dimensional_coordinate<float>> RootDefaultAngles{
    "Studio/Camera/RootDefaultAngles", {30.0f, 45.0f, 0.0f}};
} // namespace Vulkan::StudioKeys
