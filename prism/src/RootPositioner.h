#pragma once
// The orbit centre of a camera and the orbit's yaw, pitch (clamped to 85 degrees either way) and
// roll, as steps 1 to 4 of its positioner's transformer.
#include "PositionerPart.h"

#include <prism/RootPositioner.h>

namespace Vulkan
{
class RootPositioner final : public PositionerPart<IRootPositioner>
{
public:
    static constexpr float PitchLimit = 1.4835298f;

    explicit RootPositioner(Transformer& transformer);

    void SetRoll(float radians) override;
    float GetRoll() override;
    void AddRoll(float radians) override;

private:
    std::uint64_t m_rollStep = PositionerStep::RootRoll;
};
} // namespace Vulkan
