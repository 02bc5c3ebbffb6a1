/*
 * Tests the Matrix4x4 helpers and TransformOp against hand-worked points: multiplication order,
 * aliased in-place multiply, rotation handedness and composition order, transpose, inverse, and
 * each step kind's matrix and inverse. Points with w=1 go through Apply and are compared with
 * small tolerances to absorb float rounding. A value-initialized Matrix4x4{} serves as the
 * identity throughout.
 */
#include "MatrixExpectations.h"

#include <prism/Matrix4x4.h>
#include <prism/TransformOp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using PrismTest::Diagonal;
using PrismTest::Point;
using PrismTest::Translation;
using Vulkan::Matrix4x4;
using Vulkan::TransformOp;
using Vulkan::TransformOpKind;

// The float nearest pi/2, so a quarter turn leaves cosines slightly off zero and needs a
// tolerance.
constexpr float HalfPi = 1.5707964f;

TEST(Matrix, MultiplyGivesTheProductThatActsWithItsRightFactorFirst)
{
    const Matrix4x4 turn = Vulkan::RotationZ(HalfPi);
    const Matrix4x4 shift = Translation(1, 2, 3);
    Matrix4x4 product;
    Vulkan::Multiply(turn, shift, product);

    // Shifted to (2, 2, 3), then turned a quarter about z.
    EXPECT_POINT_NEAR(Vulkan::Apply(product, Point(1, 0, 0)), Point(-2, 2, 3), 1e-5f);
    EXPECT_POINT_NEAR(Vulkan::Apply(product, Point(1, 0, 0)),
                      Vulkan::Apply(turn, Vulkan::Apply(shift, Point(1, 0, 0))), 1e-6f);
}

TEST(Matrix, MultiplyInPlaceMayTakeTheSameMatrixTwice)
{
    Matrix4x4 m = Translation(1, 2, 3);
    // The off-diagonal entry makes m*m depend on every row, so reading a partly overwritten m
    // would change the result.
    m.At(0, 1) = 2.0f;
    Matrix4x4 expected;
    Vulkan::Multiply(m, m, expected);

    Vulkan::MultiplyInPlace(m, m);

    EXPECT_EQ(m, expected);
}

TEST(Matrix, SingleAxisRotationsAreRightHanded)
{
    EXPECT_POINT_NEAR(Vulkan::Apply(Vulkan::RotationX(HalfPi), Point(0, 1, 0)), Point(0, 0, 1), 1e-6f);
    EXPECT_POINT_NEAR(Vulkan::Apply(Vulkan::RotationY(HalfPi), Point(0, 0, 1)), Point(1, 0, 0), 1e-6f);
    // Each quarter turn carries one axis onto the next: y to z, z to x, and x to y.
    EXPECT_POINT_NEAR(Vulkan::Apply(Vulkan::RotationZ(HalfPi), Point(1, 0, 0)), Point(0, 1, 0), 1e-6f);
}

TEST(Matrix, CombinedRotationsOfOneAngleAreThatAxisRotation)
{
    // Zero tolerance holds because zero angles give exact identity factors.
    EXPECT_MATRIX_NEAR(Vulkan::RotationZYX({0.7f, 0.0f, 0.0f}), Vulkan::RotationX(0.7f), 0.0f);
    EXPECT_MATRIX_NEAR(Vulkan::RotationXYZ({0.0f, 0.0f, 0.7f}), Vulkan::RotationZ(0.7f), 0.0f);
}

TEST(Matrix, CombinedRotationsTurnInTheirNamedOrder)
{
    // Distinct angles on all three axes make any wrong order show.
    const Vyko::three_dimensional_coordinate<float> angles{0.3f, -1.1f, 2.0f};
    const auto p = Point(1, 2, 3);
    const auto byX = Vulkan::Apply(Vulkan::RotationX(angles.m_x), p);
    const auto byZ = Vulkan::Apply(Vulkan::RotationZ(angles.m_z), p);

    // RotationZYX turns about x first and z last, and RotationXYZ does the reverse.
    EXPECT_POINT_NEAR(Vulkan::Apply(Vulkan::RotationZYX(angles), p),
                      Vulkan::Apply(Vulkan::RotationZ(angles.m_z), Vulkan::Apply(Vulkan::RotationY(angles.m_y), byX)),
                      1e-5f);
    EXPECT_POINT_NEAR(Vulkan::Apply(Vulkan::RotationXYZ(angles), p),
                      Vulkan::Apply(Vulkan::RotationX(angles.m_x), Vulkan::Apply(Vulkan::RotationY(angles.m_y), byZ)),
                      1e-5f);
}

TEST(Matrix, TransposeSwapsRowsAndColumns)
{
    Matrix4x4 m;
    for (std::size_t index = 0; index < 16; ++index)
    {
        // Before the transpose, At(row, column) holds 4*row+column.
        m.m_elements[index] = static_cast<float>(index);
    }
    Vulkan::Transpose(m);
    for (std::size_t row = 0; row < 4; ++row)
    {
        for (std::size_t column = 0; column < 4; ++column)
        {
            EXPECT_EQ(m.At(row, column), static_cast<float>(4 * column + row));
        }
    }
}

TEST(Matrix, InverseOfASingularMatrixIsTheIdentity)
{
    const Matrix4x4 zero{};
    Matrix4x4 allZero;
    // Filled explicitly because Matrix4x4{} is the identity, not all zeros.
    allZero.m_elements.fill(0.0f);
    // Two equal rows: singular although no element is 0.
    const Matrix4x4 equalRows{{1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 9, 2, 1, 8, 3}};

    EXPECT_EQ(Vulkan::Inverse(allZero), zero);
    EXPECT_EQ(Vulkan::Inverse(equalRows), zero);
}

TEST(Matrix, InverseOfADiagonalTakesTheReciprocals)
{
    // Zero tolerance holds because reciprocals of powers of two are exact in float.
    EXPECT_MATRIX_NEAR(Vulkan::Inverse(Diagonal(2, 4, 8, 1)), Diagonal(0.5f, 0.25f, 0.125f, 1.0f), 0.0f);
}

TEST(Matrix, InverseUndoesAGeneralMatrix)
{
    // A perspective-like matrix: not affine, every row mixed.
    const Matrix4x4 m{{2, 0.5f, -1, 3, 0.25f, -3, 0.5f, 1, 1, 2, 4, -2, 0, 0, 1, 0}};
    Matrix4x4 product;
    Vulkan::Multiply(m, Vulkan::Inverse(m), product);

    // The product must come back as the identity.
    EXPECT_MATRIX_NEAR(product, Matrix4x4{}, 1e-5f);
}

struct StepCase
{
    const char* name;
    TransformOp step;
    // Holds the expected image of (1, 2, 3) under the step.
    Vyko::four_dimensional_coordinate<float> image; // of the point (1, 2, 3)
};

class StepMatrices : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(StepMatrices, MapAPointAndAreUndoneByTheirInverse)
{
    const auto& step = GetParam().step;
    Matrix4x4 product;
    // A step's matrix times its inverse matrix must give the identity.
    Vulkan::Multiply(step.ToMatrix(), step.ToInverseMatrix(), product);

    EXPECT_POINT_NEAR(Vulkan::Apply(step.ToMatrix(), Point(1, 2, 3)), GetParam().image, 1e-5f);
    EXPECT_MATRIX_NEAR(product, Matrix4x4{}, 1e-5f);
}

// Each rotation reads its angle from its own axis's parameter and ignores the others.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, StepMatrices,
    ::testing::Values(StepCase{"Scale", {TransformOpKind::Scale, 2, 3, 4}, Point(2, 6, 12)},
                      StepCase{"Translate", {TransformOpKind::Translate, 2, 3, 4}, Point(3, 5, 7)},
                      StepCase{"RotateX", {TransformOpKind::RotateX, HalfPi, 9, 9}, Point(1, -3, 2)},
                      StepCase{"RotateY", {TransformOpKind::RotateY, 9, HalfPi, 9}, Point(3, 2, -1)},
                      StepCase{"RotateZ", {TransformOpKind::RotateZ, 9, 9, HalfPi}, Point(-2, 1, 3)},
                      // About x first: (1, -3, 2), then about z: (3, 1, 2).
                      StepCase{"RotateZYX", {TransformOpKind::RotateZYX, HalfPi, 0, HalfPi}, Point(3, 1, 2)},
                      // About z first: (-2, 1, 3), then about x: (-2, -3, 1).
                      StepCase{"RotateXYZ", {TransformOpKind::RotateXYZ, HalfPi, 0, HalfPi}, Point(-2, -3, 1)},
                      StepCase{"Identity", {TransformOpKind::Identity, 2, 3, 4}, Point(1, 2, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepMatrices, AnUnknownKindIsTheIdentityBothWays)
{
    // Both matrices equal Matrix4x4{} whatever the three parameters are.
    const TransformOp step{TransformOpKind{9}, 2, 3, 4};
    EXPECT_EQ(step.ToMatrix(), Matrix4x4{});
    EXPECT_EQ(step.ToInverseMatrix(), Matrix4x4{});
}
} // namespace
