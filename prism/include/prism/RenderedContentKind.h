#pragma once
// The content kinds under which renderables are filed; each kind is drawn with its own pipeline
// and vertex format. Values outside 0 to 12 are accepted and treated like SkyBox.
#include <cstdint>

namespace Vulkan
{
enum class RenderedContentKind : std::uint32_t
{
    SkyBox = 0,
    Triangles = 1,
    TrianglesTranslucent = 2,
    TrianglesPaletted = 3,
    Lines = 4,
    Billboard = 5,
    Particle = 6,
    OverlayTriangles = 7,
    OverlayLines = 8,
    OverlayTexturedTriangles = 9,
    OverlayCursor = 10,
    OverlayText = 11,
    Null = 12,
};
} // namespace Vulkan
