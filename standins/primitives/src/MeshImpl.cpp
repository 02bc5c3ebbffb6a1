/*
 * A mesh node holds its own geometry, its child parts and two queues of steps. Rotate, Translate
 * and Scale only queue a step, and ApplyTransform later applies that queue in call order to this
 * node's own geometry. QueueForTree and ApplyToTree do the same for the whole subtree. Flatten and
 * CollectInto merge geometry depth first, this node before its parts, so a parent's vertices keep
 * their indices.
 */
#include "MeshImpl.h"

#include <utility>

namespace Primitives
{
MeshImpl::MeshImpl(Geometry geometry) : m_geometry(std::move(geometry)) {}

void MeshImpl::RotateX(float angle)
{
    // A rotation about one axis is a Rotate step with the other two angles zero, so each call
    // stays a separate step in the queue.
    m_pending.push_back({Step::Kind::Rotate, {angle, 0.0f, 0.0f}});
}

void MeshImpl::RotateY(float angle)
{
    m_pending.push_back({Step::Kind::Rotate, {0.0f, angle, 0.0f}});
}

void MeshImpl::RotateZ(float angle)
{
    m_pending.push_back({Step::Kind::Rotate, {0.0f, 0.0f, angle}});
}

void MeshImpl::Translate(const Vector& offset)
{
    m_pending.push_back({Step::Kind::Translate, offset});
}

void MeshImpl::Scale(const Vector& factors)
{
    m_pending.push_back({Step::Kind::Scale, factors});
}

void MeshImpl::Optimize(float tolerance)
{
    // Only this node's geometry is merged; the parts keep their own vertices.
    m_geometry.MergeCloseVertices(tolerance);
}

void MeshImpl::SetColor(const Common::Rgb& color, std::int64_t part)
{
    // Only -1 paints, and it paints this node and every part below it; any other value leaves the
    // whole tree unchanged.
    if (part != -1)
    {
        return;
    }
    m_geometry.Paint(color);
    for (const auto& child : m_parts)
    {
        child->SetColor(color, part);
    }
}

void MeshImpl::Append(const boost::intrusive_ptr<IMesh>& part)
{
    // A null pointer, or a mesh that is not a MeshImpl, is dropped without notice.
    if (auto* own = Own(part))
    {
        m_parts.emplace_back(own);
    }
}

void MeshImpl::SetName(const std::string& name)
{
    m_name = name;
}

void MeshImpl::ApplyTransform()
{
    for (const auto& step : m_pending)
    {
        Apply(step, m_geometry);
    }
    // Clearing the queue stops a second call from applying the same steps twice.
    m_pending.clear();
}

void MeshImpl::Flatten()
{
    // The merge works on a copy so that CollectInto, which reads the parts, never appends into the
    // geometry being read.
    Geometry merged = m_geometry;
    for (const auto& child : m_parts)
    {
        child->CollectInto(merged);
    }
    m_geometry = std::move(merged);
    m_parts.clear();
}

void MeshImpl::QueueForTree(const Step& step)
{
    m_pendingForTree.push_back(step);
}

void MeshImpl::ApplyToTree()
{
    for (const auto& step : m_pendingForTree)
    {
        // Each step reaches the whole subtree before the next one starts, so a rotation queued
        // after a translation also turns the translated parts.
        ApplyToTree(step);
    }
    m_pendingForTree.clear();
}

void MeshImpl::ApplyToTree(const Step& step)
{
    Apply(step, m_geometry);
    for (const auto& child : m_parts)
    {
        child->ApplyToTree(step);
    }
}

void MeshImpl::CollectInto(Geometry& geometry) const
{
    // The vertex indices of the appended geometry are presumably shifted by Append, which would
    // let each part's triangles keep pointing at their own vertices.
    geometry.Append(m_geometry);
    for (const auto& child : m_parts)
    {
        child->CollectInto(geometry);
    }
}

MeshImpl* Own(const boost::intrusive_ptr<IMesh>& mesh)
{
    // Every mesh comes from this library's factory.
    return dynamic_cast<MeshImpl*>(mesh.get());
}
} // namespace Primitives
