#pragma once
// A ray from the camera through a point of the view, in world space.
#include <common/Coordinates.h>

#include <cstdint>

namespace Vulkan
{
struct PickingRay
{
    Vyko::three_dimensional_coordinate<float> m_near;
    Vyko::three_dimensional_coordinate<float> m_far;
    // Always 100; nobody reads it.
    std::uint32_t m_reserved = 100;
};
} // namespace Vulkan
