/*
 * Builds rotations and their inverses by several routes, rounding each result so matrices can be
 * compared element by element. Results are returned in the structs from the header. The moved case
 * is built from the rotation after it has been rounded, so the rounding order matters.
 */
#include "maths/MatrixExercises.h"

#include "maths/MatrixHelpers.h"

namespace Selfcheck
{
namespace
{
constexpr float Hundredths = 100.0f;
constexpr float Thousandths = 1000.0f;

void RoundAll(InverseRoutes& routes)
{
    RoundMatrix(routes.m_matrix, Hundredths);
    RoundMatrix(routes.m_reversed, Hundredths);
    RoundMatrix(routes.m_inverse, Hundredths);
    RoundMatrix(routes.m_rigidInverse, Hundredths);
}

Vulkan::Matrix4x4 Product(const Vulkan::Matrix4x4& a, const Vulkan::Matrix4x4& b)
{
    Vulkan::Matrix4x4 out;
    Vulkan::Multiply(a, b, out);
    return out;
}
} // namespace

MatricesSeen ExerciseMatrices()
{
    MatricesSeen seen;
    InverseRoutes& rotation = seen.m_rotation;
    rotation.m_matrix = Vulkan::RotationZYX({1.52f, 1.34f, 2.31f});
    // The same angles, negated, applied in the opposite order.
    rotation.m_reversed = Vulkan::RotationXYZ({-1.52f, -1.34f, -2.31f});
    rotation.m_inverse = Vulkan::Inverse(rotation.m_matrix);
    rotation.m_rigidInverse = RigidInverse(rotation.m_matrix);
    RoundAll(rotation);

    InverseRoutes& moved = seen.m_moved;
    // Uses the rotation after RoundAll, so the moved matrix starts from hundredths.
    moved.m_matrix = Product(rotation.m_matrix, Translation({511.0f, 323.0f, 323.0f}));
    moved.m_reversed = rotation.m_reversed;
    moved.m_inverse = Vulkan::Inverse(moved.m_matrix);
    moved.m_rigidInverse = RigidInverse(moved.m_matrix);
    RoundAll(moved);

    seen.m_rotationProduct = Vulkan::RotationZYX({1.2f, 2.5f, 0.52f});
    // A sum of three rotations is not a rotation. Its w-w element, for example, is 3, where the
    // product's is 1.
    seen.m_rotationSum = MatrixSum(MatrixSum(Vulkan::RotationX(1.2f), Vulkan::RotationY(2.5f)), Vulkan::RotationZ(0.52f));
    RoundMatrix(seen.m_rotationProduct, Hundredths);
    RoundMatrix(seen.m_rotationSum, Hundredths);
    return seen;
}

RoundTrips ExerciseMatrixRounding()
{
    // Angles are in radians, far past one turn: 441.4 is about 70 turns.
    Vulkan::Matrix4x4 rotation = Vulkan::RotationZ(441.4f);
    Vulkan::Matrix4x4 inner = Vulkan::RotationY(-13.4f);
    Vulkan::MultiplyInPlace(inner, Vulkan::RotationX(153.32f));
    Vulkan::MultiplyInPlace(rotation, inner);
    const Vulkan::Matrix4x4 placement = Product(rotation, Translation({1.32f, 13.5f, -0.5f}));

    // Compared at thousandths because the products drift. Tiny negative errors round to -0.0,
    // which compares equal to 0.
    RoundTrips trips{Product(placement, RigidInverse(placement)), Product(placement, Vulkan::Inverse(placement))};
    RoundMatrix(trips.m_timesRigidInverse, Thousandths);
    RoundMatrix(trips.m_timesInverse, Thousandths);
    return trips;
}
} // namespace Selfcheck
