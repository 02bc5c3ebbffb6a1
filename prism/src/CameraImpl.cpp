#include "CameraImpl.h"

#include <common/LineGeometry.h>
#include <prism/Projection.h>
#include <toolbelt/Singleton.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Vulkan
{
namespace
{
constexpr std::uint32_t PickingRayReserved = 100;
// The root is taken as already over the ground point when both coordinates lie this close.
constexpr float RecenterTolerance = 0.0001f;

// Thousandths, truncated towards zero, as a whole number.
float Thousandths(float value)
{
    return std::trunc(value * 1000.0f);
}

// An orbit distance in thousandths. Out of the key's range it saturates (and NaN gives 0): a float
// conversion out of range would be undefined.
std::uint32_t DistanceKey(float distance)
{
    const float key = Thousandths(distance);
    if (!(key >= 0.0f))
    {
        return 0;
    }
    if (key >= 4294967296.0f)
    {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(key);
}

Vector3 ToVector3(const Vyko::four_dimensional_coordinate<float>& point)
{
    return {point.m_x, point.m_y, point.m_z};
}
} // namespace

CameraImpl::CameraImpl() : m_positioner(new PositionerImpl())
{
}

// The width stays; only the height follows the aspect, and only once the ratio differs in
// thousandths, so repeated calls with the same aspect leave the extents as the orbit fitted them.
void CameraImpl::SetAspectRatio(float aspect)
{
    if (Thousandths(m_orthographic.m_width / m_orthographic.m_height) != Thousandths(aspect))
    {
        m_orthographic.m_height = m_orthographic.m_width / aspect;
    }
    m_perspective.m_aspect = aspect;
    m_perspective.m_upToDate = false;
}

PerspectiveSettings& CameraImpl::GetPerspectiveSettings()
{
    return m_perspective;
}

OrthographicSettings& CameraImpl::GetOrthographicSettings()
{
    return m_orthographic;
}

const Matrix4x4& CameraImpl::GetProjectionMatrix()
{
    return m_mode == ProjectionMode::Perspective ? PerspectiveProjection(m_perspective)
                                                 : OrthographicProjection(m_orthographic);
}

IPositioner* CameraImpl::GetPositioner()
{
    return m_positioner.get();
}

void CameraImpl::ToggleProjectionMode()
{
    SetProjectionMode(m_mode == ProjectionMode::Perspective ? ProjectionMode::Orthographic : ProjectionMode::Perspective);
}

ProjectionMode CameraImpl::GetProjectionMode()
{
    return m_mode;
}

void CameraImpl::SetProjectionMode(ProjectionMode mode)
{
    if (mode != ProjectionMode::Orthographic)
    {
        m_reactor = nullptr;
        m_mode = mode;
        return;
    }
    auto reactor = Vyko::Singleton<Common::SFrameUtility>::Instance()->CreateReactor(0);
    // The reactor dies with the camera at the latest, so it never calls a camera that is gone.
    reactor->SetCallback([this](std::uint64_t) { FitOrthographicToOrbit(); });
    m_reactor = std::move(reactor);
    m_mode = ProjectionMode::Orthographic;
}

void CameraImpl::ResetPositioner()
{
    m_positioner->ResetToDefaults();
}

PickingRay CameraImpl::GetPickingRay(const Vyko::two_dimensional_coordinate<float>& devicePoint)
{
    const auto [nearPoint, farPoint] = RayThrough(devicePoint.m_x, devicePoint.m_y);
    return {nearPoint, farPoint, PickingRayReserved};
}

Vector3 CameraImpl::Unproject(const Vector3& point)
{
    if (m_mode == ProjectionMode::Perspective)
    {
        PerspectiveProjection(m_perspective);
        const float depth = point.m_z;
        return ToVector3(Apply(m_perspective.m_inverse, {point.m_x * depth, point.m_y * depth, depth, depth}));
    }
    if (m_mode == ProjectionMode::Orthographic)
    {
        OrthographicProjection(m_orthographic);
        return ToVector3(Apply(m_orthographic.m_inverse, {point.m_x, point.m_y, point.m_z, 1.0f}));
    }
    return {};
}

// In perspective the depth is that of the point itself, so points at different distances get
// different depths.
Vector3 CameraImpl::Project(const Vector3& point)
{
    if (m_mode == ProjectionMode::Perspective)
    {
        const auto clip = Apply(PerspectiveProjection(m_perspective), {point.m_x, point.m_y, point.m_z, 1.0f});
        return {clip.m_x / clip.m_w, clip.m_y / clip.m_w, clip.m_z / clip.m_w};
    }
    if (m_mode == ProjectionMode::Orthographic)
    {
        return ToVector3(Apply(OrthographicProjection(m_orthographic), {point.m_x, point.m_y, point.m_z, 1.0f}));
    }
    return {};
}

// The aperture moves back by the root's move turned by the root's yaw alone, so the eye stays put
// exactly only while the root has no pitch or roll.
void CameraImpl::RecenterRoot()
{
    const auto [nearPoint, farPoint] = RayThrough(0.0f, 0.0f);
    const Vector3 ground = Common::PointAtHeight(nearPoint, farPoint, 0.0f);
    // A ray parallel to the ground, or one that does not cross it in a coordinate, gives no point.
    if (ground.m_y == Common::NoCrossing)
    {
        return;
    }
    auto* root = m_positioner->GetRootPositioner();
    const Vector3 centre = root->GetPosition();
    if (std::fabs(centre.m_x - ground.m_x) < RecenterTolerance && std::fabs(centre.m_z - ground.m_z) < RecenterTolerance)
    {
        return;
    }
    const Vector3 delta{ground.m_x - centre.m_x, -centre.m_y, ground.m_z - centre.m_z};
    root->Move(delta);
    const float c = std::cos(-root->GetYaw());
    const float s = std::sin(-root->GetYaw());
    m_positioner->GetAperturePositioner()->Move(
        {-(delta.m_x * c + delta.m_z * s), -delta.m_y, -(-delta.m_x * s + delta.m_z * c)});
}

// Fires every frame; does nothing until the orbit distance changes by a thousandth.
void CameraImpl::FitOrthographicToOrbit()
{
    const Vector3 root = m_positioner->GetRootPositioner()->GetPosition();
    const Vector3 eye = m_positioner->GetAperturePositioner()->GetPosition();
    const float dx = root.m_x - eye.m_x;
    const float dy = root.m_y - eye.m_y;
    const float dz = root.m_z - eye.m_z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const std::uint32_t key = DistanceKey(distance);
    if (key == m_orthographic.m_distanceKey)
    {
        return;
    }
    const float ratio = m_orthographic.m_width / m_orthographic.m_height;
    m_orthographic.m_distanceKey = key;
    m_orthographic.m_upToDate = false;
    m_orthographic.m_width = distance / 15.0f;
    m_orthographic.m_height = m_orthographic.m_width / ratio;
    m_orthographic.m_depth = distance + 500.0f;
}

std::pair<Vector3, Vector3> CameraImpl::RayThrough(float x, float y)
{
    const bool perspective = m_mode == ProjectionMode::Perspective;
    const float nearDepth = perspective ? m_perspective.m_near : 0.0f;
    const float farDepth = perspective ? m_perspective.m_far : 1.0f;
    const Vector3 nearPoint = Unproject({x, y, nearDepth});
    const Vector3 farPoint = Unproject({x, y, farDepth});
    const Matrix4x4 viewToWorld = m_positioner->GetInverseViewMatrix();
    return {ToVector3(Apply(viewToWorld, {nearPoint.m_x, nearPoint.m_y, nearPoint.m_z, 1.0f})),
            ToVector3(Apply(viewToWorld, {farPoint.m_x, farPoint.m_y, farPoint.m_z, 1.0f}))};
}
} // namespace Vulkan
