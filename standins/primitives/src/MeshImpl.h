#pragma once
#include "Geometry.h"

#include <primitives/Mesh.h>

#include <string>
#include <vector>

namespace Primitives
{
class MeshImpl final : public IMesh
{
public:
    MeshImpl() = default;
    explicit MeshImpl(Geometry geometry);

    void RotateX(float angle) override;
    void RotateY(float angle) override;
    void RotateZ(float angle) override;
    void Translate(const Vector& offset) override;
    void Scale(const Vector& factors) override;
    void Optimize(float tolerance) override;
    void SetColor(const Common::Rgb& color, std::int64_t part) override;
    void Append(const boost::intrusive_ptr<IMesh>& part) override;
    void SetName(const std::string& name) override;
    void ApplyTransform() override;
    void Flatten() override;

    // Whole-tree steps, for the factory's ...All operations.
    void QueueForTree(const Step& step);
    void ApplyToTree();
    // This mesh's own geometry, without its parts.
    Geometry& OwnGeometry() { return m_geometry; }
    // This mesh's geometry followed by that of every part, depth first.
    void CollectInto(Geometry& geometry) const;

private:
    void ApplyToTree(const Step& step);

    Geometry m_geometry;
    std::string m_name;
    std::vector<Step> m_pending;
    std::vector<Step> m_pendingForTree;
    std::vector<boost::intrusive_ptr<MeshImpl>> m_parts;
};

// The library's own mesh behind an interface pointer; null for null.
MeshImpl* Own(const boost::intrusive_ptr<IMesh>& mesh);
} // namespace Primitives
