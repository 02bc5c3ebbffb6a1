#pragma once
// Builds the simple guide shapes drawn around models (wire boxes, axis-coloured boxes, grids,
// rectangles, arrows) as named renderables of the renderer. The renderer owns what is returned;
// callers make instances of it and never release it. The factory itself keeps no state and is
// reference counted. Main thread only: it fills renderer meshes.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <common/Rgb.h>
#include <prism/Renderable.h>
#include <toolbelt/Intrudable.h>

#include <string>

namespace Tools
{
class VYKO_API IRenderableFactory : public Vyko::Intrudable
{
public:
    // Line shapes are rebuilt at every call: a second call with the same name replaces the
    // geometry of the existing renderable, and its instances show the new shape. They are unlit,
    // filed under Lines, and drawn 1 wide. A shape of more than 65,536 vertices is refused: it is
    // logged as an error, null is returned, and a renderable of that name keeps what it had.

    // A wire box from the origin to size.
    virtual Vulkan::IRenderable* GetBox(const Vyko::three_dimensional_coordinate<float>& size, const Common::Rgb& color,
                                        const std::string& name) = 0;
    // The same box with every edge in the colour of the axis it runs along.
    virtual Vulkan::IRenderable* GetExtentBox(const Vyko::three_dimensional_coordinate<float>& size,
                                              const Common::Rgb& xColor, const Common::Rgb& yColor,
                                              const Common::Rgb& zColor, const std::string& name) = 0;
    // Interior lines of a size.x by size.y grid in the x-z plane (no border), lineCounts lines
    // across each way, each line stopping inset short of the border.
    virtual Vulkan::IRenderable* GetGrid(Vyko::two_dimensional_coordinate<float> size,
                                         Vyko::two_dimensional_coordinate<unsigned short> lineCounts, float inset,
                                         const Common::Rgb& color, const std::string& name) = 0;
    // A lit arrow of length 5 along +x (pointing along -x when flipped), filed
    // under Triangles. Built only when no renderable of that name exists; an existing one is
    // returned as it is, whatever its colour and direction.
    virtual Vulkan::IRenderable* GetArrow(const std::string& name, const Common::Rgb& color, bool flipped) = 0;
    // The outline of a size.x by size.y rectangle in the x-z plane.
    virtual Vulkan::IRenderable* GetRectangle(Vyko::two_dimensional_coordinate<float> size, const Common::Rgb& color,
                                              const std::string& name) = 0;
};
} // namespace Tools
