#pragma once
// Makes meshes of basic solids and publishes them to the renderer. The host owns the one factory;
// callers own the meshes they get. Main thread only.
//
// The solids lie along +x and have radius 1; variant is the number of rings along the length (at
// least 1) and segments the number of sides around (at least 3):
//   cylinder  from x = 0 to x = 1, open at both ends;
//   disc      at x = 0, facing -x;
//   cone      base at x = -length facing -x, tip at the origin.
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
    // channel. Without a present end nothing changes.
    virtual void ApplyGradient(const boost::intrusive_ptr<IMesh>& mesh, const Common::Rgb& base, const GradientEnd& x,
                               const GradientEnd& y, const GradientEnd& z) = 0;
    // Files the whole mesh, parts included, as the Triangles renderable of that name, replacing
    // the renderable's geometry. A mesh of more than 65,536 vertices is refused with an error.
    virtual void PublishRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name) = 0;
    // As PublishRenderable, as the TrianglesPaletted renderable of that name: each vertex names
    // the default palette's colour nearest to its own. Needs the asset tools registered.
    virtual void PublishPalettedRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name) = 0;
    // Steps for the mesh and everything appended to it, baked by ApplyAll in the order given.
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
