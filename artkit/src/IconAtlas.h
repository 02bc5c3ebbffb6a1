#pragma once
// Packs every icon of the table into one texture atlas, keyed by the icons' configuration keys.
#include <artkit/TextureAtlas.h>

namespace Tools
{
// Reads "Icon/AtlasSize" and each icon's key from the registered configuration (adding the
// defaults), falls back to the table's file with a warning, and to defaultIcon without one.
boost::intrusive_ptr<ITextureAtlas> BuildIconAtlas(const boost::intrusive_ptr<IPixelArray>& defaultIcon);
} // namespace Tools
