#pragma once
// The geometry of the rectangle primitives (panels, frames, images): four corners laid out in the
// renderer's normalised units for the drawable size the message totem holds (the instance's
// placement adds the position), unlit, filled or outlined.
#include <artkit/TextureAtlas.h>
#include <prism/Renderable.h>
#include <prism/RenderedContentKind.h>
#include <trellis/Color.h>
#include <trellis/Pixels.h>
#include <trellis/Rectangular.h>

#include <string>

namespace Ui
{
// The whole texture, for rectangles that show none.
inline constexpr Tools::UvRect WholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

// "Rect", the size as {w,h} and the corner colours as {r,g,b}, top-left, top-right, bottom-left,
// bottom-right.
std::string RectangleName(const Pixels& size, const Color& color);

enum class CornerMesh
{
    Filled,   // two triangles
    Outlined, // four lines of width 1
};

// The renderable filed under name and kind. Its mesh is built from the rectangle's size when the
// rectangle asks for a relayout or nothing was built yet, and the relayout is then done: corners
// top-left, top-right, bottom-right, bottom-left, each in its corner's colour, with the area's
// left-top at the top-left corner.
Vulkan::IRenderable* RectangleRenderable(IRectangular& rectangle, const std::string& name, Vulkan::RenderedContentKind kind,
                                         const Color& color, const Tools::UvRect& area, CornerMesh mesh);
} // namespace Ui
