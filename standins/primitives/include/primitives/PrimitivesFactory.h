#pragma once
// Makes meshes of basic solids and publishes them to the renderer. The host owns the one factory;
// callers own the meshes they get. Main thread only.
//
// The solids have radius 1 and segments sides around (at least 3). Variant 0 stands them upright
// along +y, ending at y = 0, as the placeholder buildings need them:
//   cylinder  from y = -1 to y = 0, open at both ends;
//   disc      at y = 0, facing +y;
//   cone      base at y = -length, tip at the origin.
// Any other variant lays them along +x with that many rings along the length (at least 1), as the
// coordinate arrows need them:
//   cylinder  from x = 0 to x = 1, open at both ends;
//   disc      at x = 0, facing -x;
//   cone      base at x = -length facing -x, tip at the origin.
//
// Polygons are flat and one-sided: they show the side from which their corners, taken as below,
// run counter-clockwise, and every corner carries that side's normal.
//
// The brick shapes fill the unit cell from (0, 0, 0) to (1, 1, 1): they are closed, their flat
// faces turn outwards and carry their normal at every corner. The round ones stand upright along
// y about x = z = 0.5; variant is the number of rings along y (at least 1), segments the number
// of sides around (at least 3; a multiple of 4 reaches the cell's sides):
//   cube                                the whole cell;
//   wedge                               a ramp rising from the bottom front edge (y = 0, z = 0)
//                                       to the top back edge (y = 1, z = 1);
//   brick cylinder                      radius 0.5, capped at y = 0 and y = 1;
//   brick cone                          base of radius 0.5 at y = 0, tip at (0.5, length, 0.5);
//   square tip                          a pyramid on the bottom face, apex at (0.5, 1, 0.5);
//   corner                              a pyramid on the bottom face, apex at (1, 1, 1);
//   triangle tip                        a pyramid on the bottom half-triangle (0, 0, 0),
//                                       (1, 0, 0), (1, 0, 1), apex at (1, 1, 1).
// New shapes are white.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <common/Rgb.h>
#include <primitives/Mesh.h>

#include <boost/intrusive_ptr.hpp>

#include <string_view>
#include <vector>

namespace Primitives
{
// The colour a gradient reaches at the far end of one axis; m_present 0 leaves the axis out.
struct GradientEnd
{
    unsigned char m_red = 0;
    unsigned char m_green = 0;
    unsigned char m_blue = 0;
    unsigned char m_present = 0;

    friend bool operator==(const GradientEnd&, const GradientEnd&) = default;
};

class VYKO_API SPrimitivesFactory
{
public:
    virtual ~SPrimitivesFactory() = default;

    // The points as a triangle strip: four points are two edges (a, b) then (c, d) of a quad
    // whose other sides are a-c and b-d; it faces along (b - a) x (c - a).
    virtual boost::intrusive_ptr<IMesh> CreatePolygon(const std::vector<Vyko::three_dimensional_coordinate<float>>& points) = 0;
    // A fan from the anchor over the outline, facing along (p0 - anchor) x (p1 - anchor). With
    // anchorInside a last triangle closes it from the last point back to the first; without, the
    // anchor lies on that closing edge and the fan stays open.
    virtual boost::intrusive_ptr<IMesh> CreateAnchoredPolygon(
        const Vyko::three_dimensional_coordinate<float>& anchor,
        const std::vector<Vyko::three_dimensional_coordinate<float>>& outline, bool anchorInside) = 0;
    virtual boost::intrusive_ptr<IMesh> CreateCylinder(int variant, int segments) = 0;
    virtual boost::intrusive_ptr<IMesh> CreateBrickCylinder(int variant, int segments) = 0;
    virtual boost::intrusive_ptr<IMesh> CreateCube() = 0;
    virtual boost::intrusive_ptr<IMesh> CreateDisc(int variant, int segments) = 0;
    virtual boost::intrusive_ptr<IMesh> CreateCone(int variant, int segments, float length) = 0;
    virtual boost::intrusive_ptr<IMesh> CreateBrickCone(int variant, int segments, float length) = 0;
    virtual boost::intrusive_ptr<IMesh> CreateSquareTip() = 0;
    virtual boost::intrusive_ptr<IMesh> CreateCorner() = 0;
    // No geometry: a root to append parts to.
    virtual boost::intrusive_ptr<IMesh> CreateEmpty() = 0;
    virtual boost::intrusive_ptr<IMesh> CreateWedge() = 0;
    virtual boost::intrusive_ptr<IMesh> CreateTriangleTip() = 0;
    // Colours every vertex of the mesh's own geometry base + the sum, over the present ends, of
    // t × (end − base), t being the vertex's place along that axis within the geometry's extent
    // (0 at its minimum, 1 at its maximum, 0 where the extent is flat); rounded and clamped per
    // channel. Without a present end nothing changes. Published paletted, the same geometry is
    // shaded in places of the default palette's ramp nearest to base instead: from base's place at
    // t = 0 to each end's place in that ramp at t = 1, the places of the axes adding up and
    // clamped to the ramp, in bands of equal width, one for each place passed. A later SetColor
    // takes the gradient off.
    virtual void ApplyGradient(const boost::intrusive_ptr<IMesh>& mesh, const Common::Rgb& base, const GradientEnd& x,
                               const GradientEnd& y, const GradientEnd& z) = 0;
    // Files the whole mesh, parts included, as the Triangles renderable of that name, replacing
    // the renderable's geometry. A mesh of more than 65,536 vertices is refused with an error.
    virtual void PublishRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name) = 0;
    // As PublishRenderable, as the TrianglesPaletted renderable of that name: each vertex names
    // the default palette's colour nearest to its own, or its place in a gradient's ramp.
    // Needs the asset tools registered.
    virtual void PublishPalettedRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name) = 0;
    // Steps for the mesh and everything appended to it, nested parts included, baked by ApplyAll
    // in the order given. Parts keep their own colours and names.
    virtual void ScaleAll(const Vyko::three_dimensional_coordinate<float>& factors,
                          const boost::intrusive_ptr<IMesh>& mesh) = 0;
    virtual void TranslateAll(const Vyko::three_dimensional_coordinate<float>& offset,
                              const boost::intrusive_ptr<IMesh>& mesh) = 0;
    // Radians about x, then y, then z.
    virtual void RotateAll(const Vyko::three_dimensional_coordinate<float>& angles,
                           const boost::intrusive_ptr<IMesh>& mesh) = 0;
    virtual void ApplyAll(const boost::intrusive_ptr<IMesh>& mesh) = 0;
};

// The caller owns the result.
VYKO_API SPrimitivesFactory* ManufacturePrimitivesFactory();
} // namespace Primitives
