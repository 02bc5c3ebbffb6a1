/*
 * Implements the eye part of a camera positioner: the eye is placed in the shared transformer by
 * its own steps, listed in the constructor as the eye offset, then yaw and pitch. A direction
 * vector becomes a yaw and a pitch, and GetDirection turns the unit y vector by those same two
 * steps. The world position is the translation column of the matrix that ComposeFrom gives from
 * the eye step to the pre-scale step.
 */
#include "AperturePositioner.h"

#include <cmath>

namespace Vulkan
{
namespace
{
constexpr float QuarterTurn = 1.5707964f;
constexpr float ThreeQuarterTurns = 4.712389f;
} // namespace

// The aperture moves along the axes of Rx(pitch) Ry(yaw): its pitch is applied after its yaw.
AperturePositioner::AperturePositioner(Transformer& transformer)
    : PositionerPart(transformer,
                     {PositionerStep::Eye, PositionerStep::ApertureYaw, PositionerStep::AperturePitch,
                      PositionerStep::ApertureYaw, PositionerStep::AperturePitch},
                     NoPitchLimit)
{
}

Vyko::four_dimensional_coordinate<float> AperturePositioner::GetWorldPosition()
{
    const Matrix4x4 eyeToWorld = ComposeFrom(PositionerStep::Eye, PositionerStep::PreScale);
    return {eyeToWorld.At(0, 3), eyeToWorld.At(1, 3), eyeToWorld.At(2, 3), eyeToWorld.At(3, 3)};
}

Vector3 AperturePositioner::GetAngles()
{
    return {GetPitch(), GetYaw(), 0.0f};
}

void AperturePositioner::SetDirection(const Vector3& direction)
{
    const float x = direction.m_x;
    const float y = direction.m_y;
    const float z = direction.m_z;
    const float length = std::sqrt(x * x + y * y + z * z);
    const double dx = x;
    const double dz = z;
    // Neither the zero vector nor a vertical one has a heading.
    if (length == 0.0f || std::sqrt(dx * dx + dz * dz) == 0.0)
    {
        return;
    }
    // Example: direction (1, 0, 0) gives heading 0, and because x > 0 the yaw is ThreeQuarterTurns
    // − 0 = 4.712; direction (−1, 0, 0) gives heading 0, turned to QuarterTurn, so the yaw is
    // 1.571.
    const float heading = Vyko::WrapToFullTurn(std::asin(z / std::sqrt(z * z + x * x)));
    const float turned = x < 0.0f ? heading + QuarterTurn : heading;
    const float yaw = x > 0.0f ? ThreeQuarterTurns - turned : turned;
    // The pitch is the elevation angle, asin(y / length); (0, 1, 1) gives asin(0.707) = 0.785.
    SetPitch(Vyko::WrapToFullTurn(std::asin(y / length)));
    SetYaw(Vyko::WrapToFullTurn(yaw));
}

Vector3 AperturePositioner::GetDirection()
{
    const auto direction = Apply(ComposeFrom(m_steps.yaw, m_steps.pitch), {0.0f, 1.0f, 0.0f, 1.0f});
    return {direction.m_x, direction.m_y, direction.m_z};
}

void AperturePositioner::Update()
{
}

Vyko::AlignmentAngles<float> AperturePositioner::GetAlignmentAngles()
{
    // Works from GetPosition, the eye's own offset, not from GetWorldPosition.
    return Vyko::DeriveAlignmentAngles(GetPosition());
}

void AperturePositioner::AimThrough(Vector3& point)
{
    const auto eye = GetWorldPosition();
    // The caller's point is overwritten with the point plus the eye's world position, and that sum
    // is then taken as the direction.
    point = {point.m_x + eye.m_x, point.m_y + eye.m_y, point.m_z + eye.m_z};
    SetDirection(point);
}
} // namespace Vulkan
