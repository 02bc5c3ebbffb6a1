/*
 * Binds the root view to its steps of the positioner's transformer and adds roll, which only the
 * root has.
 */
#include "RootPositioner.h"

namespace Vulkan
{
// The root moves along the axes of Ry(yaw) Rx(pitch) Rz(roll).
RootPositioner::RootPositioner(Transformer& transformer)
    : PositionerPart(transformer,
                     {PositionerStep::Centre, PositionerStep::RootYaw, PositionerStep::RootPitch, PositionerStep::RootRoll,
                      PositionerStep::RootYaw},
                     PitchLimit)
{
}

void RootPositioner::SetRoll(float radians)
{
    // Roll is not clamped. Because the roll step begins the root's axes run, it also turns
    // MoveForward, MoveRight and MoveUp.
    m_transformer->SetOp(RotationStep(TransformOpKind::RotateZ, radians), m_rollStep);
}

float RootPositioner::GetRoll()
{
    return m_transformer->GetOp(m_rollStep).m_p3;
}

void RootPositioner::AddRoll(float radians)
{
    SetRoll(GetRoll() + radians);
}
} // namespace Vulkan
