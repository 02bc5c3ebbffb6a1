/*
 * Builds nine expected placement matrices from the elementary rotations and the translation, then
 * pushes each case's angles and translation through a standard transformer. CheckTransformer
 * overwrites all four standard steps on every call, so a zero angle or translation replaces
 * whatever that step held. ExerciseRotations runs every case and drops the composed pair.
 */
#include "maths/TransformerCheck.h"

#include <prism/TransformOp.h>
#include <prism/Transformer.h>

namespace Selfcheck
{
std::array<TransformerCase, 9> TransformerCases()
{
    constexpr float a = 1.2447689f;
    constexpr float b = 3.3915238f;
    constexpr float c = 15.922639f;
    constexpr Vector3 t{123.0f, -52.0f, 3.32f};
    constexpr Vector3 none{};
    // Multiply writes into its third argument, so the lambda hands it a fresh matrix and returns
    // it; this lets the products be built inside the braced list.
    const auto product = [](const Vulkan::Matrix4x4& left, const Vulkan::Matrix4x4& right) {
        Vulkan::Matrix4x4 out;
        Vulkan::Multiply(left, right, out);
        return out;
    };
    const Vulkan::Matrix4x4 all = Vulkan::RotationZYX({a, b, c});
    // Each case gives the angles that appear in its matrix and zero for the rest. The last two add
    // t: once after all three rotations, once alone.
    return {{
        {Vulkan::RotationX(a), {a, 0.0f, 0.0f}, none},
        {Vulkan::RotationY(b), {0.0f, b, 0.0f}, none},
        {Vulkan::RotationZ(c), {0.0f, 0.0f, c}, none},
        {RotationZY({0.0f, b, c}), {0.0f, b, c}, none},
        {product(Vulkan::RotationY(b), Vulkan::RotationX(a)), {a, b, 0.0f}, none},
        {product(Vulkan::RotationZ(c), Vulkan::RotationX(a)), {a, 0.0f, c}, none},
        {all, {a, b, c}, none},
        {product(Translation(t), all), {a, b, c}, t},
        {Translation(t), none, t},
    }};
}

TransformerComposition CheckTransformer(const Vulkan::Matrix4x4& expected, const Vector3& angles, const Vector3& translation)
{
    using Vulkan::TransformOpKind;
    Vulkan::StandardTransformer record("Test");
    // The SetOp calls below write at the indices the record reports for the standard steps, so the
    // standard steps are set up first.
    record.InitStandardOps();
    [[maybe_unused]] const Vulkan::Matrix4x4 inverse = Vulkan::Inverse(expected);
    [[maybe_unused]] const Vulkan::Matrix4x4 rigidInverse = RigidInverse(expected);
    // Each rotation takes its angle in its own axis's slot: x first, y second, z third.
    record.SetOp({TransformOpKind::RotateX, angles.m_x, 0.0f, 0.0f}, record.RotateXIndex());
    record.SetOp({TransformOpKind::RotateY, 0.0f, angles.m_y, 0.0f}, record.RotateYIndex());
    record.SetOp({TransformOpKind::RotateZ, 0.0f, 0.0f, angles.m_z}, record.RotateZIndex());
    record.SetOp({TransformOpKind::Translate, translation.m_x, translation.m_y, translation.m_z}, record.TranslateIndex());
    return {record.Compose(), record.ComposeInverse()};
}

void ExerciseRotations()
{
    for (const TransformerCase& placement : TransformerCases())
    {
        CheckTransformer(placement.m_expected, placement.m_angles, placement.m_translation);
    }
}
} // namespace Selfcheck
