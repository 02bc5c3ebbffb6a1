#pragma once
// The sprite size and the model scale of any view angle, from the three reference views: at a
// multiple of 45 degrees a reference view's own values, between two of them a straight blend.
// Free functions without state; any thread.
#include "sprites/SpriteMakerSettings.h"

#include <common/Coordinates.h>

#include <cstdint>

namespace Editor
{
// Half the picture's width and height in view units: the orthographic extents of the view.
using SpriteSize = Vyko::two_dimensional_coordinate<std::int32_t>;

// The angle in degrees is wrapped into 0 to 360 first; an angle that is not a number gives (0, 0).
SpriteSize SpriteSizeAt(float angle, const SpriteMakerSettings& settings);
// The same blend, not rounded; an angle that is not a number gives (1, 1, 1).
SpriteScale SpriteScaleAt(float angle, const SpriteMakerSettings& settings);

// Halves away from zero, as every sprite size is rounded.
std::int32_t RoundToWhole(float value);
} // namespace Editor
