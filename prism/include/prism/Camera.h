#pragma once
// A view into the studio: a positioner and a projection, perspective or orthographic. Owned by
// the studio; callers keep the raw pointer only while the renderer lives. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <prism/Matrix4x4.h>
#include <prism/OrthographicSettings.h>
#include <prism/PerspectiveSettings.h>
#include <prism/PickingRay.h>
#include <prism/Positioner.h>
#include <prism/ProjectionMode.h>
#include <toolbelt/Intrudable.h>

namespace Vulkan
{
class VYKO_API ICamera : public Vyko::Intrudable
{
public:
    // Width over height. The orthographic height follows it (to 1/1000); the width stays.
    virtual void SetAspectRatio(float aspect) = 0;
    // Clear m_upToDate after changing a field, so that the projection is rebuilt.
    virtual PerspectiveSettings& GetPerspectiveSettings() = 0;
    virtual OrthographicSettings& GetOrthographicSettings() = 0;
    // The projection of the current mode; valid as long as the camera.
    virtual const Matrix4x4& GetProjectionMatrix() = 0;
    virtual IPositioner* GetPositioner() = 0;
    // Perspective becomes orthographic, anything else perspective.
    virtual void ToggleProjectionMode() = 0;
    virtual ProjectionMode GetProjectionMode() = 0;
    // Orthographic rescales its extents to the orbit distance every frame, through a frame
    // reactor that any other mode releases.
    virtual void SetProjectionMode(ProjectionMode mode) = 0;
    virtual void ResetPositioner() = 0;
    // The device point's x and y run from -1 to 1 across the view, (0, 0) at its centre.
    virtual PickingRay GetPickingRay(const Vyko::two_dimensional_coordinate<float>& devicePoint) = 0;
    // Moves the orbit centre to where the view's centre ray meets the ground (y = 0), and the
    // aperture back by the same amount turned by the root's yaw.
    virtual void RecenterRoot() = 0;
    // Device x, device y and depth to a point in view space; the zero vector in a mode other than
    // orthographic or perspective.
    virtual Vyko::three_dimensional_coordinate<float> Unproject(const Vyko::three_dimensional_coordinate<float>& point) = 0;
    // A point in view space to device x, device y and depth; the zero vector in a mode other than
    // orthographic or perspective.
    virtual Vyko::three_dimensional_coordinate<float> Project(const Vyko::three_dimensional_coordinate<float>& point) = 0;
};
} // namespace Vulkan
