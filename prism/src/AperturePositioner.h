#pragma once
// The eye of a camera: its offset in the root's turned frame and its own yaw and pitch (not
// clamped), as steps 5 to 7 of its positioner's transformer.
#include "PositionerPart.h"

#include <prism/AperturePositioner.h>

namespace Vulkan
{
class AperturePositioner final : public PositionerPart<IAperturePositioner>
{
public:
    explicit AperturePositioner(Transformer& transformer);

    Vyko::four_dimensional_coordinate<float> GetWorldPosition() override;
    Vector3 GetAngles() override;
    void SetDirection(const Vector3& direction) override;
    Vector3 GetDirection() override;
    void Update() override;
    Vyko::AlignmentAngles<float> GetAlignmentAngles() override;
    void AimThrough(Vector3& point) override;
};
} // namespace Vulkan
