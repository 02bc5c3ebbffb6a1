/*
 * Turns a direction into pitch and yaw angles in radians, each passed through WrapToFullTurn. Yaw
 * comes from x and y alone, and pitch from z against the whole length, which includes w for
 * four-component directions.
 */
#include <toolbelt/AlignmentAngles.h>

#include <cmath>

namespace Vyko
{
namespace
{
constexpr float Epsilon = 0.00011920928955078125f;
constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;

bool NearZero(float value)
{
    return value > -Epsilon && value < Epsilon;
}

float Yaw(float x, float y)
{
    const float r = std::sqrt(std::pow(x, 2.0f) + std::pow(y, 2.0f));
    // A radius or y within Epsilon of zero gives yaw 0, and the division below never sees a zero
    // radius.
    if (NearZero(r) || NearZero(y))
    {
        return 0.0f;
    }
    // a is the angle to the x axis, from 0 to π/2, and the quadrant picks the turn. For x = -1 and
    // y = 1, a = π/4, and the result is π - π/4 = 3π/4 before wrapping.
    const float a = std::fabs(std::asin(y / r));
    if (y >= 0.0f)
    {
        return WrapToFullTurn(x >= 0.0f ? a : Pi - a);
    }
    return WrapToFullTurn(x >= 0.0f ? TwoPi - a : a + Pi);
}

// w is 0 for a three-component direction, which leaves the length unchanged.
float Pitch(float x, float y, float z, float w)
{
    if (NearZero(z))
    {
        if (NearZero(y))
        {
            return x > 0.0f ? 0.0f : Pi;
        }
        return 0.0f;
    }
    const float length = std::sqrt(std::pow(x, 2.0f) + std::pow(y, 2.0f) + std::pow(z, 2.0f) + std::pow(w, 2.0f));
    if (NearZero(length))
    {
        return 0.0f;
    }
    // Positive z counts down from a full turn. For (0, 0, 1), a = π/2, and the result is 2π - π/2
    // = 3π/2 before wrapping.
    const float a = std::fabs(std::asin(z / length));
    if (x < 0.0f && NearZero(y))
    {
        return WrapToFullTurn(z >= 0.0f ? Pi + a : Pi - a);
    }
    return WrapToFullTurn(z >= 0.0f ? TwoPi - a : a);
}

AlignmentAngles<float> Derive(float x, float y, float z, float w)
{
    AlignmentAngles<float> angles;
    angles.m_pitch = Pitch(x, y, z, w);
    angles.m_yaw = Yaw(x, y);
    return angles;
}
} // namespace

AlignmentAngles<float> DeriveAlignmentAngles(const three_dimensional_coordinate<float>& direction)
{
    return Derive(direction.m_x, direction.m_y, direction.m_z, 0.0f);
}

AlignmentAngles<float> DeriveAlignmentAngles(const four_dimensional_coordinate<float>& direction)
{
    return Derive(direction.m_x, direction.m_y, direction.m_z, direction.m_w);
}
} // namespace Vyko
