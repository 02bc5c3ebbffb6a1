#pragma once
// Matrix helpers the exercises build their expected values with, beside the renderer's own
// functions they are checked against. Plain functions; any thread.
#include <common/Coordinates.h>
#include <prism/Matrix4x4.h>

namespace Selfcheck
{
using Vector3 = Vyko::three_dimensional_coordinate<float>;

// T(x, y, z): the identity with the translation in the last column.
Vulkan::Matrix4x4 Translation(const Vector3& translation);

// Every element to the nearest multiple of 1 / precision, halves away from zero, in place.
void RoundMatrix(Vulkan::Matrix4x4& matrix, float precision);

// The inverse of a rotation followed by a translation, without a division: the transposed
// rotation and the translation turned back. For any other matrix it is no inverse.
Vulkan::Matrix4x4 RigidInverse(const Vulkan::Matrix4x4& matrix);

Vulkan::Matrix4x4 MatrixSum(const Vulkan::Matrix4x4& a, const Vulkan::Matrix4x4& b);

// Rz(z) Ry(y); x is not used.
Vulkan::Matrix4x4 RotationZY(const Vector3& angles);
} // namespace Selfcheck
