#pragma once
// A placement's transformer against the matrix its steps stand for: the standard steps
// overwritten with the given angles and translation, then composed both ways. Plain functions;
// any thread.
#include "maths/MatrixHelpers.h"

#include <prism/Matrix4x4.h>

#include <array>

namespace Selfcheck
{
struct TransformerCase
{
    // Built directly from the elementary matrices, not through a transformer.
    Vulkan::Matrix4x4 m_expected;
    Vector3 m_angles;
    Vector3 m_translation;
};

struct TransformerComposition
{
    Vulkan::Matrix4x4 m_composed;
    Vulkan::Matrix4x4 m_composedInverse;
};

// The nine placements of the rotation exercise: each axis alone, pairs, all three, with and
// without a translation, at angles that are no multiples of a quarter turn.
std::array<TransformerCase, 9> TransformerCases();

// The composition equals expected for every placement of standard steps.
TransformerComposition CheckTransformer(const Vulkan::Matrix4x4& expected, const Vector3& angles, const Vector3& translation);

// CheckTransformer for each of the nine cases.
void ExerciseRotations();
} // namespace Selfcheck
