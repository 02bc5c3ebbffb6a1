#pragma once
// How a camera projects. Other values are accepted: they project like Orthographic without its
// per-frame rescaling.
#include <cstdint>

namespace Vulkan
{
enum class ProjectionMode : std::uint32_t
{
    Orthographic = 0,
    Perspective = 1,
};
} // namespace Vulkan
