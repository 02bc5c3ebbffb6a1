/*
 * Builds the flat faces of the buildings as polygons, handing corner lists to the primitives
 * factory. Flip 1 reverses the corner order of the front and back panels, or swaps the middle two
 * corners of a side wall, so one maker serves both opposite faces. Panels with an anchor pass an
 * extra point for the factory alongside their corners.
 */
#include "Panels.h"

#include "Primitives.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Placeholders
{
namespace
{
bool Flips(std::int32_t flip)
{
    // Only the value 1 flips; 0, 2, -1 or any other value keeps the first order.
    return flip == 1;
}
} // namespace

Mesh MakeSlopedPanel(float left, float right, float w, std::int32_t flip)
{
    // The corners run bottom right, bottom left, top left at height left, then top right at height
    // right.
    std::vector<Vector> corners{{w, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, left, 0.0f}, {w, right, 0.0f}};
    if (Flips(flip))
    {
        std::reverse(corners.begin(), corners.end());
    }
    // The anchor lies on the closing edge from the top right corner down to the bottom right one.
    return PrimitivesFactory().CreateAnchoredPolygon({w, left, 0.0f}, corners, false);
}

Mesh MakeGablePanel(float height, float rise, float w, float peak, std::int32_t flip)
{
    // For an output-warehouse bay this gives 2.8 × 0.5 = 1.4, halfway across.
    const float ridge = w * peak;
    std::vector<Vector> corners{
        {w, height, 0.0f}, {w, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, height, 0.0f}, {ridge, height + rise, 0.0f}};
    if (Flips(flip))
    {
        std::reverse(corners.begin(), corners.end());
    }
    return PrimitivesFactory().CreateAnchoredPolygon({ridge, height, 0.0f}, corners, true);
}

Mesh MakeRisingRoof(float run, float rise, float depth)
{
    return PrimitivesFactory().CreatePolygon({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, depth}, {run, rise, 0.0f}, {run, rise, depth}});
}

Mesh MakeFallingRoof(float run, float rise, float depth)
{
    // Mirrors the rising roof: the high edge is at x = 0 and the low edge at x = run.
    return PrimitivesFactory().CreatePolygon({{run, 0.0f, 0.0f}, {0.0f, rise, 0.0f}, {run, 0.0f, depth}, {0.0f, rise, depth}});
}

Mesh MakeSideWall(float height, float depth, std::int32_t flip)
{
    std::vector<Vector> corners{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, depth}, {0.0f, height, 0.0f}, {0.0f, height, depth}};
    if (Flips(flip))
    {
        // A side wall swaps its middle corners instead of reversing the whole list as the panels
        // do.
        std::swap(corners[1], corners[2]);
    }
    return PrimitivesFactory().CreatePolygon(corners);
}
} // namespace Placeholders
