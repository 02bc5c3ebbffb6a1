#pragma once
// The blocks of unit tiles: one per zoning and size level, and the grey one.
#include "ZoneTables.h"

namespace Placeholders
{
// Named "Placeholder/" + zoning word + "/" + size word. Its vertical scale is the size level's
// height factor times the zoning's; the cube is halved and moved before scaling, so the block
// sits in the upper part of its tile.
Mesh BuildZonePlaceholder(const ZoneKey& key);
// Unnamed, stretched along y.
Mesh BuildGreyPlaceholder();
} // namespace Placeholders
