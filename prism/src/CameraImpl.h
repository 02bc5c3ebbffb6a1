#pragma once
// A camera: its own positioner and a projection, perspective (cached) or orthographic (extents
// refitted to the orbit distance by a frame reactor that lives while the mode lasts).
#include "PositionerImpl.h"

#include <bedrock/FrameUtility.h>
#include <prism/Camera.h>

#include <boost/intrusive_ptr.hpp>

namespace Vulkan
{
class CameraImpl final : public ICamera
{
public:
    // Perspective, aspect 1, the positioner at its configured defaults.
    CameraImpl();

    void SetAspectRatio(float aspect) override;
    PerspectiveSettings& GetPerspectiveSettings() override;
    OrthographicSettings& GetOrthographicSettings() override;
    const Matrix4x4& GetProjectionMatrix() override;
    IPositioner* GetPositioner() override;
    void ToggleProjectionMode() override;
    ProjectionMode GetProjectionMode() override;
    void SetProjectionMode(ProjectionMode mode) override;
    void ResetPositioner() override;
    PickingRay GetPickingRay(const Vyko::two_dimensional_coordinate<float>& devicePoint) override;
    void RecenterRoot() override;
    Vector3 Unproject(const Vector3& point) override;
    Vector3 Project(const Vector3& point) override;

private:
    void FitOrthographicToOrbit();
    // The device point's x and y at the depths that bound the view: near and far in perspective,
    // 0 and 1 otherwise, taken to world space.
    std::pair<Vector3, Vector3> RayThrough(float x, float y);

    boost::intrusive_ptr<Common::IFrameReactor> m_reactor;
    ProjectionMode m_mode = ProjectionMode::Perspective;
    PerspectiveSettings m_perspective;
    OrthographicSettings m_orthographic;
    // Made in the constructor: GCC leaks the memory of a new in a member's default initialiser
    // when that object's constructor throws (a configuration value that does not parse).
    boost::intrusive_ptr<PositionerImpl> m_positioner;
};
} // namespace Vulkan
