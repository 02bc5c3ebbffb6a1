#pragma once
// Makes meshes of basic solids and publishes them to the renderer. The host owns the one factory;
// callers own the meshes they get. Main thread only.
//
// The solids lie along +x and have radius 1; variant is the number of rings along the length (at
// least 1) and segments the number of sides around (at least 3):
//   cylinder  from x = 0 to x = 1, open at both ends;
//   disc      at x = 0, facing -x;
//   cone      base at x = -length facing -x, tip at the origin.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <primitives/Mesh.h>

#include <boost/intrusive_ptr.hpp>

#include <string_view>

namespace Primitives
{
class VYKO_API SPrimitivesFactory
{
public:
    virtual ~SPrimitivesFactory() = default;

    virtual boost::intrusive_ptr<IMesh> CreateCylinder(int variant, int segments) = 0;
    virtual boost::intrusive_ptr<IMesh> CreateDisc(int variant, int segments) = 0;
    virtual boost::intrusive_ptr<IMesh> CreateCone(int variant, int segments, float length) = 0;
    // No geometry: a root to append parts to.
    virtual boost::intrusive_ptr<IMesh> CreateEmpty() = 0;
    // Files the whole mesh, parts included, as the Triangles renderable of that name, replacing
    // the renderable's geometry.
    virtual void PublishRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name) = 0;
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
