#pragma once
// Rotations, their inverses by three routes, and products that must come back to the identity,
// each rounded before use as the host's checks would compare them. The results are handed back
// for whoever wants to compare them; the self test itself drops them. Plain functions; any thread.
#include <prism/Matrix4x4.h>

namespace Selfcheck
{
// A matrix and three matrices that may undo it, all rounded to hundredths.
struct InverseRoutes
{
    Vulkan::Matrix4x4 m_matrix;
    // The rotations in reverse order by negated angles: an inverse only while m_matrix rotates.
    Vulkan::Matrix4x4 m_reversed;
    Vulkan::Matrix4x4 m_inverse;
    Vulkan::Matrix4x4 m_rigidInverse;
};

struct MatricesSeen
{
    // Rz(2.31) Ry(1.34) Rx(1.52): the three inverses agree.
    InverseRoutes m_rotation;
    // The rotation (rounded) moved by T(511, 323, 323).
    InverseRoutes m_moved;
    // Rz(0.52) Ry(2.5) Rx(1.2) beside the element-wise sum of the three rotations.
    Vulkan::Matrix4x4 m_rotationProduct;
    Vulkan::Matrix4x4 m_rotationSum;
};

MatricesSeen ExerciseMatrices();

// W times its two inverses, rounded to thousandths: both the identity.
struct RoundTrips
{
    Vulkan::Matrix4x4 m_timesRigidInverse;
    Vulkan::Matrix4x4 m_timesInverse;
};

// W = Rz(441.4) Ry(-13.4) Rx(153.32) T(1.32, 13.5, -0.5), with angles far past a turn.
RoundTrips ExerciseMatrixRounding();
} // namespace Selfcheck
