#pragma once
// The orbit centre of a camera and the orbit angles about it (radians). Owned by its positioner
// and valid while the positioner lives; never released by the caller. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>

namespace Vulkan
{
class VYKO_API IRootPositioner
{
public:
    virtual ~IRootPositioner() = default;

    virtual void SetPosition(const Vyko::three_dimensional_coordinate<float>& position) = 0;
    virtual Vyko::three_dimensional_coordinate<float> GetPosition() = 0;
    virtual void Move(const Vyko::three_dimensional_coordinate<float>& delta) = 0;
    virtual void SetYaw(float radians) = 0;
    virtual float GetYaw() = 0;
    // No wrapping: the yaw accumulates.
    virtual void AddYaw(float radians) = 0;
    // Pitches are clamped to 85 degrees either way.
    virtual void SetPitch(float radians) = 0;
    virtual float GetPitch() = 0;
    virtual void AddPitch(float radians) = 0;
    virtual void SetRoll(float radians) = 0;
    virtual float GetRoll() = 0;
    virtual void AddRoll(float radians) = 0;
    // Along the root's own z, x and y axes.
    virtual void MoveForward(float amount) = 0;
    virtual void MoveRight(float amount) = 0;
    virtual void MoveUp(float amount) = 0;
};
} // namespace Vulkan
