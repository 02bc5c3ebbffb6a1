// The relations the matrix exercises leave unchecked, proven here once.
#include "maths/CameraExercises.h"
#include "maths/MatrixExercises.h"
#include "maths/MatrixHelpers.h"
#include "maths/TransformerCheck.h"

#include <prism/Matrix4x4.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>

namespace
{
using Vulkan::Matrix4x4;

// Lays the matrix out row by row, each row on its own indented line, so a failure message shows
// both matrices in readable form.
std::string Printed(const Matrix4x4& m)
{
    std::ostringstream text;
    for (std::size_t row = 0; row < 4; ++row)
    {
        text << "\n  " << m.At(row, 0) << ' ' << m.At(row, 1) << ' ' << m.At(row, 2) << ' ' << m.At(row, 3);
    }
    return text.str();
}

// Compares element by element and stops at the first one farther than the tolerance away, naming
// its index in the flat element array.
testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance)
{
    for (std::size_t i = 0; i < actual.m_elements.size(); ++i)
    {
        // Written as a negated less-or-equal so that a NaN on either side fails the comparison
        // instead of passing it.
        if (!(std::fabs(actual.m_elements[i] - expected.m_elements[i]) <= tolerance))
        {
            return testing::AssertionFailure() << "element " << i << " differs:" << Printed(actual) << "\nexpected" << Printed(expected);
        }
    }
    return testing::AssertionSuccess();
}

TEST(MatrixHelpers, RoundingTakesHalvesAwayFromZero)
{
    Matrix4x4 m;
    m.At(0, 3) = 0.125f;
    m.At(1, 3) = -0.125f;
    m.At(2, 3) = 0.124f;

    // With a scale of 100, 0.125 becomes 12.5 and must round to 13, giving 0.13; -12.5 must give
    // -0.13; and 12.4 rounds down to 0.12.
    Selfcheck::RoundMatrix(m, 100.0f);

    EXPECT_FLOAT_EQ(m.At(0, 3), 0.13f);
    EXPECT_FLOAT_EQ(m.At(1, 3), -0.13f);
    EXPECT_FLOAT_EQ(m.At(2, 3), 0.12f);
}

TEST(MatrixHelpers, TheRigidInverseTurnsATranslationOrARotationBack)
{
    EXPECT_EQ(Selfcheck::RigidInverse(Selfcheck::Translation({3.5f, -2.0f, 7.25f})), Selfcheck::Translation({-3.5f, 2.0f, -7.25f}));
    EXPECT_TRUE(Near(Selfcheck::RigidInverse(Vulkan::RotationZ(0.8f)), Vulkan::RotationZ(-0.8f), 1e-6f));
}

TEST(MatrixHelpers, TheRigidInverseOfARotatedPlacementMatchesTheGeneralInverse)
{
    Matrix4x4 placement;
    // Composes a rotation with a translation so the placement has both a turned part and an offset
    // for the rigid inverse to undo.
    Vulkan::Multiply(Vulkan::RotationZYX({0.3f, -1.1f, 2.0f}), Selfcheck::Translation({4.0f, -5.0f, 6.0f}), placement);
    EXPECT_TRUE(Near(Selfcheck::RigidInverse(placement), Vulkan::Inverse(placement), 1e-5f));
}

TEST(TransformerCheck, EveryPlacementComposesToTheMatrixItStandsFor)
{
    const auto cases = Selfcheck::TransformerCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const auto& [expected, angles, translation] = cases[i];
        // Cases are reported counting from one.
        EXPECT_TRUE(Near(Selfcheck::CheckTransformer(expected, angles, translation).m_composed, expected, 1e-5f)) << "case " << i + 1;
    }
}

TEST(MatrixExercises, TheThreeInversesOfTheRotationAgreeToHundredths)
{
    const auto rotation = Selfcheck::ExerciseMatrices().m_rotation;
    // A zero tolerance demands exact equality of every element.
    EXPECT_TRUE(Near(rotation.m_inverse, rotation.m_reversed, 0.0f));
    EXPECT_TRUE(Near(rotation.m_rigidInverse, rotation.m_reversed, 0.0f));
}

TEST(MatrixExercises, AFarTurnedPlacementTimesEitherInverseIsTheIdentity)
{
    const auto trips = Selfcheck::ExerciseMatrixRounding();
    // The default-constructed matrix serves as the identity here, and 1e-3 allows for the rounding
    // of the far-turned placement.
    EXPECT_TRUE(Near(trips.m_timesRigidInverse, Matrix4x4{}, 1e-3f));
    EXPECT_TRUE(Near(trips.m_timesInverse, Matrix4x4{}, 1e-3f));
}

TEST(ViewLineAngles, FixedAnglesThenFourteenSingleStepsEndingBelowTheLimit)
{
    const auto angles = Selfcheck::ViewLineAngles();
    // Three fixed angles and fourteen steps make seventeen.
    ASSERT_EQ(angles.size(), 17u);
    EXPECT_THAT(std::vector<float>(angles.begin(), angles.begin() + 3), testing::ElementsAre(0.0f, 3.14159274f, 1.57079637f));
    EXPECT_EQ(angles[3], 0.32f);
    // From 0.32, thirteen further steps of 0.52 reach 7.08, which float arithmetic leaves as
    // 7.0799994; one more step would pass 7.11.
    EXPECT_EQ(angles.back(), 7.0799994f);
    EXPECT_GT(angles.back() + 0.52f, 7.11f);
}
} // namespace
