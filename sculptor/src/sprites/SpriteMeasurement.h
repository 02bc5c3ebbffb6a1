#pragma once
// How large the model looks in the three reference views, and the sprite sizes and scales that
// start from it. Main thread only (it reads a studio camera's positioner).
#include "sprites/SpriteMakerSettings.h"

#include <common/Coordinates.h>

#include <cstdint>

namespace Vulkan
{
class IPositioner;
}

namespace Editor
{
// Unrounded, in the order of the settings' size fields.
struct SpriteExtents
{
    QuarterExtents<float> m_quarter{};
    SideExtents<float> m_side{};
    VerticalExtents<float> m_vertical{};
};

// Seen through a copy of the positioner pitched by the elevation (degrees) and turned to each
// reference view; the positioner itself does not change.
SpriteExtents MeasureSpriteExtents(Vulkan::IPositioner& positioner, std::int32_t elevation,
                                   const Vyko::three_dimensional_coordinate<unsigned short>& modelSize);

// Each size is its extent's absolute value, rounded; each scale is the size over that value, so 1
// give or take the rounding. An extent that rounds to 0 keeps the scale 1: a scale of 0 would
// draw nothing, and its reciprocal is what the camera's positioner gets.
void InitialiseSpriteSizes(const SpriteExtents& measured, SpriteMakerSettings& settings);
} // namespace Editor
