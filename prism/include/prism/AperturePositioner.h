#pragma once
// The eye of a camera relative to its orbit centre. Owned by its positioner and valid while the
// positioner lives; never released by the caller. Main thread only.
#include <common/Export.h>

namespace Vulkan
{
class VYKO_API IAperturePositioner
{
public:
    virtual ~IAperturePositioner() = default;

    // Along the aperture's own z axis, towards or away from the orbit centre.
    virtual void MoveForward(float amount) = 0;
    virtual void AddYaw(float radians) = 0;
    // Not clamped.
    virtual void AddPitch(float radians) = 0;
};
} // namespace Vulkan
