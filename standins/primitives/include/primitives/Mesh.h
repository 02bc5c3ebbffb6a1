#pragma once
// A mesh of the primitives library: its own geometry plus the parts appended to it. Steps given
// to a mesh wait until ApplyTransform bakes them into its own vertices, in the order they were
// given. Reference counted; main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <common/Rgb.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Primitives
{
class VYKO_API IMesh : public Vyko::Intrudable
{
public:
    // Right-handed turns about the axis through the origin, in radians.
    virtual void RotateX(float angle) = 0;
    virtual void RotateY(float angle) = 0;
    virtual void RotateZ(float angle) = 0;
    virtual void Translate(const Vyko::three_dimensional_coordinate<float>& offset) = 0;
    virtual void Scale(const Vyko::three_dimensional_coordinate<float>& factors) = 0;
    // Merges vertices of this mesh's own geometry that lie closer than tolerance and share their
    // normal and colour, and drops the triangles that collapse. Pending steps stay pending.
    virtual void Optimize(float tolerance) = 0;
    // part -1 colours the whole mesh, parts included; other values change nothing.
    virtual void SetColor(const Common::Rgb& color, std::int64_t part) = 0;
    // The part follows every later whole-tree step of this mesh (TranslateAll, RotateAll, ApplyAll).
    virtual void Append(const boost::intrusive_ptr<IMesh>& part) = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void ApplyTransform() = 0;
    // Merges the appended parts, with their current geometry, into this mesh's own.
    virtual void Flatten() = 0;
};
} // namespace Primitives
