#pragma once
// A camera's orthographic projection: view x in [-width, width] and y in [-height, height] map
// across the view, z in [0, depth] to depth 0 to 1. The camera rebuilds the matrix at every
// request while m_upToDate is clear, and it never sets the flag itself.
#include <prism/Matrix4x4.h>

#include <cstdint>

namespace Vulkan
{
struct OrthographicSettings
{
    bool m_upToDate = false;
    Matrix4x4 m_projection;
    Matrix4x4 m_inverse;
    float m_width = 32.0f;
    float m_height = 32.0f;
    float m_depth = 100.0f;
    // Kept for the record's layout; nothing reads it.
    float m_reserved = 1.0f;
    // The orbit distance × 1000 that the extents were last fitted to.
    std::uint32_t m_distanceKey = 0;
};
} // namespace Vulkan
