#pragma once
// The default palette "oldtimer_palette.png": the ramps of shades for pixel art of period railway
// and town scenes. The palette tool writes them into content/palettes; a test checks that the
// shipped image still holds these ramps.
#include <artkit/Palette.h>

#include <vector>

namespace Tools::Oldtimer
{
// Ends every ramp row of the image; no ramp uses it.
inline constexpr Color terminatorColor{255, 0, 255, 255};

// Every two colours of the palette are at least this far apart in OKLab: a step that people see
// at once when the two stand side by side (about twice the smallest difference one can notice).
inline constexpr double minimumDistance = 0.035;

// Dark to light, six ramps to a row of hue buttons in the editor's tools window.
std::vector<PaletteRamp> Ramps();
} // namespace Tools::Oldtimer
