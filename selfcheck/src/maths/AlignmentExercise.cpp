/*
 * Passes many directions through DeriveAlignmentAngles and rebuilds each one as a rotation with
 * RotationZY. Every result is dropped; nothing is compared or returned. The order is fixed:
 * single-axis sweeps of whole degrees, a grid at 10-degree steps, a lattice of normalised
 * directions, a list of axes and diagonals, and finally the normalised (0, 1, 1).
 */
#include "maths/AlignmentExercise.h"

#include "maths/MatrixHelpers.h"

#include <toolbelt/AlignmentAngles.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace Selfcheck
{
namespace
{
// Not the renderer's DegreesToRadians: these are the factors stored angles were written with.
constexpr float ToRadians = 0.0174532924f;
constexpr float ToDegrees = 57.2957764f;

float WholeDegreesInRadians(float radians)
{
    // The angle is rounded to the nearest whole degree and converted back. For example, 0.7854 rad
    // becomes 45.0001°, then 45, then 0.785398 rad.
    const auto degrees = static_cast<std::uint16_t>(std::roundf(radians * ToDegrees));
    return static_cast<float>(degrees) * ToRadians;
}

// Derives the angles of where the rotation takes +x, and rebuilds the rotation from them.
void RoundTrip(const Vulkan::Matrix4x4& rotation)
{
    // With w = 1 and no translation in a pure rotation, turned is +x rotated.
    const auto turned = Vulkan::Apply(rotation, {1.0f, 0.0f, 0.0f, 1.0f});
    const auto angles = Vyko::DeriveAlignmentAngles(Vector3{turned.m_x, turned.m_y, turned.m_z});
    // Pitch goes into y and yaw into z, so the rebuilt rotation is Rz(yaw)·Ry(pitch). RotationZY
    // ignores the x slot.
    RotationZY({0.0f, WholeDegreesInRadians(angles.m_pitch), WholeDegreesInRadians(angles.m_yaw)});
}

Vector3 Normalised(const Vector3& v)
{
    // There is no guard for length 0; every caller passes a non-zero vector.
    const float length = std::sqrt(std::pow(v.m_x, 2.0f) + std::pow(v.m_y, 2.0f) + std::pow(v.m_z, 2.0f));
    return {v.m_x / length, v.m_y / length, v.m_z / length};
}
} // namespace

void ExerciseAlignmentAngles()
{
    // 360 pitches with yaw 0, then 360 yaws with pitch 0, then 36 × 36 pairs: 2016 round trips in
    // all.
    for (int i = 0; i < 360; ++i)
    {
        RoundTrip(RotationZY({0.0f, static_cast<float>(i) * ToRadians, 0.0f}));
    }
    for (int i = 0; i < 360; ++i)
    {
        RoundTrip(RotationZY({0.0f, 0.0f, static_cast<float>(i) * ToRadians}));
    }
    for (int a = 0; a < 360; a += 10)
    {
        for (int b = 0; b < 360; b += 10)
        {
            RoundTrip(RotationZY({0.0f, static_cast<float>(a) * ToRadians, static_cast<float>(b) * ToRadians}));
        }
    }

    // Single-precision steps of 0.1 never land on 0, so no direction here has length 0.
    for (float x = -1.0f; x < 1.0f; x += 0.1f)
    {
        for (float y = -1.0f; y < 1.0f; y += 0.1f)
        {
            for (float z = -1.0f; z < 1.0f; z += 0.1f)
            {
                const auto angles = Vyko::DeriveAlignmentAngles(Normalised({x, y, z}));
                RotationZY({0.0f, angles.m_pitch, angles.m_yaw});
            }
        }
    }

    // These directions go in unnormalised, and the angles derived from them are dropped.
    constexpr std::array<Vector3, 19> directions{{{1, 1, 0},   {-1, 1, 0},  {-1, -1, 0}, {1, -1, 0}, {1, 1, 1},
                                                  {1, 1, -1},  {1, -1, -1}, {1, -1, 1},  {-1, 1, 1}, {-1, 1, -1},
                                                  {-1, -1, -1}, {-1, -1, 1}, {1, 0, 0},   {0, 1, 0},  {-1, 0, 0},
                                                  {0, -1, 0},  {0, 0, 1},   {0, 0, -1},  {0, 1, 1}}};
    for (const Vector3& direction : directions)
    {
        Vyko::DeriveAlignmentAngles(direction);
    }

    const auto angles = Vyko::DeriveAlignmentAngles(Normalised({0.0f, 1.0f, 1.0f}));
    RotationZY({0.0f, angles.m_pitch, angles.m_yaw});
}
} // namespace Selfcheck
