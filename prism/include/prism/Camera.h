#pragma once
// A view into the studio: a positioner and a projection. Owned by the studio; callers keep the
// raw pointer only while the renderer lives. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>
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
    // Clear m_upToDate after changing a field, so that the projection is rebuilt.
    virtual PerspectiveSettings& GetPerspectiveSettings() = 0;
    virtual IPositioner* GetPositioner() = 0;
    // Perspective becomes orthographic, anything else perspective.
    virtual void ToggleProjectionMode() = 0;
    virtual ProjectionMode GetProjectionMode() = 0;
    // Orthographic rescales its extents to the orbit distance every frame, through a frame
    // reactor that any other mode releases.
    virtual void SetProjectionMode(ProjectionMode mode) = 0;
    // The device point's x and y run from -1 to 1 across the view.
    virtual PickingRay GetPickingRay(const Vyko::two_dimensional_coordinate<float>& devicePoint) = 0;
    // Device x, device y and depth to a point in view space; the zero vector in a mode other than
    // orthographic or perspective.
    virtual Vyko::three_dimensional_coordinate<float> Unproject(const Vyko::three_dimensional_coordinate<float>& point) = 0;
};
} // namespace Vulkan
