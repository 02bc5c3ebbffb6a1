/*
 * Measures how the model box appears from the sprite camera's three reference views, then turns
 * that into whole-number sprite sizes and matching scales. MeasureSpriteExtents turns a clone of a
 * camera positioner to each view's pitch and yaw and reads the projected edge spans from its view
 * matrix. InitialiseSpriteSizes then rounds those spans into the settings. For each axis it also
 * derives the scale that makes the model fill its rounded size exactly.
 */
#include "sprites/SpriteMeasurement.h"

#include "sprites/SpriteViewSizes.h"

#include <prism/Positioner.h>

#include <cmath>
#include <cstddef>

namespace Editor
{
namespace
{
constexpr float Pi = 3.14159265f;

// The spans of the three box edges from the origin corner, as the view matrix turns them.
struct EdgeSpans
{
    float xWidth;
    float xHeight;
    float yHeight;
    float zWidth;
    float zHeight;
};

EdgeSpans SpansAt(Vulkan::IPositioner& clone, float elevation, float yaw, const Vyko::three_dimensional_coordinate<unsigned short>& size)
{
    Vulkan::IRootPositioner& root = *clone.GetRootPositioner();
    root.SetPitch(elevation);
    root.SetYaw(yaw);
    const Vulkan::Matrix4x4 view = clone.GetViewMatrix();
    const float x = size.m_x;
    const float y = size.m_y;
    const float z = size.m_z;
    // Row 0 of the view matrix gives the widths and row 1 the heights, while columns 0, 1 and 2
    // are the X, Y and Z axes. Each entry multiplied by an edge length is that edge's span, and
    // spans may be negative.
    return {view.At(0, 0) * x, view.At(1, 0) * x, view.At(1, 1) * y, view.At(0, 2) * z, view.At(1, 2) * z};
}

std::int32_t SizeOf(float extent)
{
    return RoundToWhole(std::fabs(extent));
}

float ScaleOf(float extent)
{
    const std::int32_t size = SizeOf(extent);
    // An extent of 37.4 rounds to 37 and gives a scale of 37 / 37.4, about 0.989. An extent below
    // 0.5 rounds to 0 and keeps a scale of 1, which also avoids dividing by an extent of 0.
    return size == 0 ? 1.0f : static_cast<float>(size) / std::fabs(extent);
}

template <std::size_t Count>
void RoundInto(const std::array<float, Count>& extents, std::array<std::int32_t, Count>& sizes)
{
    for (std::size_t field = 0; field < Count; ++field)
    {
        sizes[field] = SizeOf(extents[field]);
    }
}
} // namespace

SpriteExtents MeasureSpriteExtents(Vulkan::IPositioner& positioner, std::int32_t elevation,
                                   const Vyko::three_dimensional_coordinate<unsigned short>& modelSize)
{
    // The clone takes each view's pitch and yaw in turn, so the caller's camera keeps its own
    // orientation.
    const auto clone = positioner.Clone();
    const float pitch = static_cast<float>(elevation) * Vulkan::DegreesToRadians;
    SpriteExtents measured;
    const EdgeSpans quarter = SpansAt(*clone, pitch, Pi / 4.0f, modelSize);
    // The order follows QuarterExtent: X width, X height, Z width, Z height, Y height.
    measured.m_quarter = {quarter.xWidth, quarter.xHeight, quarter.zWidth, quarter.zHeight, quarter.yHeight};
    const EdgeSpans side = SpansAt(*clone, pitch, 0.0f, modelSize);
    measured.m_side = {side.xWidth, side.yHeight, side.zHeight};
    const EdgeSpans vertical = SpansAt(*clone, pitch, Pi / 2.0f, modelSize);
    measured.m_vertical = {vertical.xHeight, vertical.yHeight, vertical.zWidth};
    return measured;
}

void InitialiseSpriteSizes(const SpriteExtents& measured, SpriteMakerSettings& settings)
{
    RoundInto(measured.m_quarter, settings.m_quarterSizes);
    RoundInto(measured.m_side, settings.m_sideSizes);
    RoundInto(measured.m_vertical, settings.m_verticalSizes);
    // Only the extents that the size fields show get a scale. The quarter view's X and Z heights
    // are rounded but follow their widths.
    settings.m_quarterScale = {ScaleOf(measured.m_quarter[QuarterExtent::XWidth]), ScaleOf(measured.m_quarter[QuarterExtent::YHeight]),
                               ScaleOf(measured.m_quarter[QuarterExtent::ZWidth])};
    settings.m_sideScale = {ScaleOf(measured.m_side[SideExtent::XWidth]), ScaleOf(measured.m_side[SideExtent::YHeight]),
                            ScaleOf(measured.m_side[SideExtent::ZHeight])};
    settings.m_verticalScale = {ScaleOf(measured.m_vertical[VerticalExtent::XHeight]),
                                ScaleOf(measured.m_vertical[VerticalExtent::YHeight]),
                                ScaleOf(measured.m_vertical[VerticalExtent::ZWidth])};
}
} // namespace Editor
