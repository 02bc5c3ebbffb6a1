#pragma once
// The geometry of the overlay primitives: rectangles (panels, frames, images, glyphs) with four
// corners laid out in the renderer's normalised units for the drawable size the message totem
// holds (the instance's placement adds the position), unlit, filled or outlined.
#include <artkit/TextureAtlas.h>
#include <flourish/Effects.h>
#include <prism/Renderable.h>
#include <prism/RenderedContentKind.h>
#include <prism/Vertex.h>
#include <trellis/Color.h>
#include <trellis/Pixels.h>
#include <trellis/Rectangular.h>

#include <array>
#include <string>
#include <vector>

namespace Ui
{
// The whole texture, for rectangles that show none.
inline constexpr Tools::UvRect WholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

// Top-left, top-right, bottom-right, bottom-left, in linear light as vertices carry them.
using LinearCorners = std::array<Vyko::four_dimensional_coordinate<float>, 4>;
LinearCorners LinearColors(const Color& color);

// Reads the drawable size and makes the unlit effect words once, for every rectangle of a mesh.
class OverlayCorners
{
public:
    OverlayCorners();

    // The corners of a rectangle of the given size at the origin, top-left, top-right,
    // bottom-right, bottom-left, moved by (dx, dy) normalised units; the top-left corners sit half
    // a pixel inside, and the area's left-top lies at the top-left corner.
    void Append(std::vector<Vulkan::Vertex>& vertices, const Pixels& size, const LinearCorners& colors,
                const Tools::UvRect& area, float dx = 0.0f, float dy = 0.0f) const;
    // The corners on whole pixels, and the area's coordinates (which stand half a texel inside its
    // edges, as the atlases give them) on the centres of the corner pixels: every pixel's centre
    // samples a texel's centre, so an image of the area's own size shows each texel unchanged on
    // one pixel, where the corners above would resample it.
    void AppendTexels(std::vector<Vulkan::Vertex>& vertices, const Pixels& size, const LinearCorners& colors,
                      const Tools::UvRect& area) const;
    // The drawable size.
    float Width() const { return m_width; }
    float Height() const { return m_height; }

private:
    using Point = Vyko::two_dimensional_coordinate<float>;
    // Top-left, top-right, bottom-right, bottom-left, each with its texture coordinate and colour.
    void Emit(std::vector<Vulkan::Vertex>& vertices, const std::array<Point, 4>& corners, const std::array<Point, 4>& uvs,
              const LinearCorners& colors, float dx, float dy) const;

    Sfx::EffectWords m_effects;
    float m_width;
    float m_height;
};

// "Rect", the size as {w,h} and the corner colours as {r,g,b}, top-left, top-right, bottom-left,
// bottom-right.
std::string RectangleName(const Pixels& size, const Color& color);

enum class CornerMesh
{
    Filled,   // two triangles
    Outlined, // four lines of width 1
    Texels,   // two triangles laid out by AppendTexels
};

// The renderable filed under name and kind. Its mesh is built from the rectangle's size when the
// rectangle asks for a relayout or nothing was built yet, and the relayout is then done: corners
// top-left, top-right, bottom-right, bottom-left, each in its corner's colour, with the area's
// left-top at the top-left corner (Texels: at the centre of the top-left pixel).
Vulkan::IRenderable* RectangleRenderable(IRectangular& rectangle, const std::string& name, Vulkan::RenderedContentKind kind,
                                         const Color& color, const Tools::UvRect& area, CornerMesh mesh);

// The renderable filed under name and kind, and whether its mesh must be built: the rectangle asks
// for a relayout, or nothing was built yet.
struct RenderableToFill
{
    Vulkan::IRenderable* renderable;
    bool build;
};
RenderableToFill FindRenderableToFill(const IRectangular& rectangle, const std::string& name,
                                      Vulkan::RenderedContentKind kind);
} // namespace Ui
