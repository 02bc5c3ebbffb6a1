/*
 * Small helpers over Vulkan::Matrix4x4, working through At(row, column) and the flat m_elements.
 * The exercise files use them to build translations, round, sum, invert rigid transforms, and
 * build Z·Y rotations.
 */
#include "maths/MatrixHelpers.h"

#include <cmath>
#include <cstddef>

namespace Selfcheck
{
Vulkan::Matrix4x4 Translation(const Vector3& translation)
{
    // Only the three translation entries are written; every other entry keeps its
    // default-constructed value.
    Vulkan::Matrix4x4 matrix;
    matrix.At(0, 3) = translation.m_x;
    matrix.At(1, 3) = translation.m_y;
    matrix.At(2, 3) = translation.m_z;
    return matrix;
}

void RoundMatrix(Vulkan::Matrix4x4& matrix, float precision)
{
    for (float& element : matrix.m_elements)
    {
        // For example, 0.12345 at precision 100 becomes 12.345, then 12, then 0.12.
        element = std::roundf(element * precision) / precision;
    }
}

Vulkan::Matrix4x4 RigidInverse(const Vulkan::Matrix4x4& matrix)
{
    Vulkan::Matrix4x4 inverse = matrix;
    // Transposing puts Rᵀ in the upper 3×3. The loop then sets the translation column to -Rᵀt.
    Vulkan::Transpose(inverse);
    for (std::size_t row = 0; row < 3; ++row)
    {
        float dot = 0.0f;
        for (std::size_t k = 0; k < 4; ++k)
        {
            // When the bottom row is (0, 0, 0, 1), the k = 3 term adds nothing. For example, T(1,
            // 2, 3) inverts to T(-1, -2, -3).
            dot += matrix.At(k, row) * matrix.At(k, 3);
        }
        inverse.At(row, 3) = -dot;
    }
    for (std::size_t column = 0; column < 3; ++column)
    {
        // The transpose moved the translation into the bottom row; these lines clear it.
        inverse.At(3, column) = 0.0f;
    }
    inverse.At(3, 3) = 1.0f;
    return inverse;
}

Vulkan::Matrix4x4 MatrixSum(const Vulkan::Matrix4x4& a, const Vulkan::Matrix4x4& b)
{
    Vulkan::Matrix4x4 sum;
    for (std::size_t i = 0; i < sum.m_elements.size(); ++i)
    {
        sum.m_elements[i] = a.m_elements[i] + b.m_elements[i];
    }
    return sum;
}

Vulkan::Matrix4x4 RotationZY(const Vector3& angles)
{
    Vulkan::Matrix4x4 product;
    // The product is Rz·Ry; the x angle is ignored.
    Vulkan::Multiply(Vulkan::RotationZ(angles.m_z), Vulkan::RotationY(angles.m_y), product);
    return product;
}
} // namespace Selfcheck
