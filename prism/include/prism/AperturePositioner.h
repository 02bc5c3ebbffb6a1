#pragma once
// The eye of a camera relative to its orbit centre: an offset in the root's turned frame and its
// own yaw and pitch (radians). Owned by its positioner and valid while the positioner lives;
// never released by the caller. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <toolbelt/AlignmentAngles.h>

namespace Vulkan
{
class VYKO_API IAperturePositioner
{
public:
    virtual ~IAperturePositioner() = default;

    virtual void SetPosition(const Vyko::three_dimensional_coordinate<float>& position) = 0;
    virtual Vyko::three_dimensional_coordinate<float> GetPosition() = 0;
    virtual void Move(const Vyko::three_dimensional_coordinate<float>& delta) = 0;
    // Along the aperture's own z, x and y axes: those of its pitch applied after its yaw.
    virtual void MoveForward(float amount) = 0;
    virtual void MoveRight(float amount) = 0;
    virtual void MoveUp(float amount) = 0;
    // The eye in world space, w = 1.
    virtual Vyko::four_dimensional_coordinate<float> GetWorldPosition() = 0;
    // Pitch, yaw, 0.
    virtual Vyko::three_dimensional_coordinate<float> GetAngles() = 0;
    // Pitch and yaw, each in [0, 2π), from a direction. The zero vector and a vertical one change
    // nothing.
    virtual void SetDirection(const Vyko::three_dimensional_coordinate<float>& direction) = 0;
    virtual Vyko::three_dimensional_coordinate<float> GetDirection() = 0;
    virtual void SetYaw(float radians) = 0;
    virtual float GetYaw() = 0;
    virtual void AddYaw(float radians) = 0;
    // Not clamped.
    virtual void SetPitch(float radians) = 0;
    virtual float GetPitch() = 0;
    virtual void AddPitch(float radians) = 0;
    virtual void Update() = 0;
    // The alignment of the offset taken as a direction.
    virtual Vyko::AlignmentAngles<float> GetAlignmentAngles() = 0;
    // Adds the eye's world position to the point, in place, and sets the direction to the sum.
    virtual void AimThrough(Vyko::three_dimensional_coordinate<float>& point) = 0;
};
} // namespace Vulkan
