#pragma once
// The girder cage: a lattice of coloured lines, three square grids per layer, each line running
// from its axis colour at the negative end to white at the positive end. Every cage draws the one
// renderable "Girder Mesh", so the cage shown last sets the lattice that every shown cage draws.
// Counted; made by Tools::SGizmos. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>

namespace Tools
{
class VYKO_API ICage : public Vyko::Intrudable
{
public:
    // Shows a hidden cage again as it was; otherwise hands the geometry built since the last Show
    // to the renderer and draws it. Nothing happens when there is nothing new to draw.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Line and layer counts above 25 count as 25. A shown cage disappears until the next Show.
    virtual void Rebuild(float spacing, float girderLength, std::uint32_t lineCount, std::uint32_t layerCount) = 0;
};
} // namespace Tools
