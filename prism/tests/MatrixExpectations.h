/*
 * Provides gtest predicate-formatters and EXPECT macros for matrices and four-component points,
 * plus builders for w=1 points, diagonal matrices and translation matrices. Each element is
 * compared against an absolute tolerance. A failure message prints both values so a mismatch can
 * be read without a debugger.
 */
#pragma once
// Comparisons of matrices and points within a tolerance, for the renderer's maths tests.
#include <prism/Matrix4x4.h>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace PrismTest
{
// The unnamed third text is the tolerance expression, which the message does not use.
inline ::testing::AssertionResult MatricesNear(const char* actualText, const char* expectedText, const char*,
                                               const Vulkan::Matrix4x4& actual, const Vulkan::Matrix4x4& expected,
                                               float tolerance)
{
    // The index reported is the position in m_elements. The dump that follows prints every element
    // as actual/expected, row by row through At.
    for (std::size_t index = 0; index < 16; ++index)
    {
        // The negated <= also fails when a difference is NaN, since any comparison with NaN is
        // false.
        if (!(std::fabs(actual.m_elements[index] - expected.m_elements[index]) <= tolerance))
        {
            std::ostringstream text;
            text << actualText << " differs from " << expectedText << " first at element " << index << ":\n";
            for (std::size_t row = 0; row < 4; ++row)
            {
                for (std::size_t column = 0; column < 4; ++column)
                {
                    text << " " << actual.At(row, column) << "/" << expected.At(row, column);
                }
                text << "\n";
            }
            return ::testing::AssertionFailure() << text.str();
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult PointsNear(const char* actualText, const char* expectedText, const char*,
                                             const Vyko::four_dimensional_coordinate<float>& actual,
                                             const Vyko::four_dimensional_coordinate<float>& expected, float tolerance)
{
    // w is compared too, so a point that lost its homogeneous 1 fails.
    const float differences[] = {actual.m_x - expected.m_x, actual.m_y - expected.m_y, actual.m_z - expected.m_z,
                                 actual.m_w - expected.m_w};
    for (const float difference : differences)
    {
        if (!(std::fabs(difference) <= tolerance))
        {
            return ::testing::AssertionFailure()
                   << actualText << " is (" << actual.m_x << ", " << actual.m_y << ", " << actual.m_z << ", "
                   << actual.m_w << "), " << expectedText << " (" << expected.m_x << ", " << expected.m_y << ", "
                   << expected.m_z << ", " << expected.m_w << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

inline Vyko::four_dimensional_coordinate<float> Point(float x, float y, float z)
{
    // w=1 makes translations apply to the point.
    return {x, y, z, 1.0f};
}

inline Vyko::four_dimensional_coordinate<float> Point(const Vyko::three_dimensional_coordinate<float>& p)
{
    return {p.m_x, p.m_y, p.m_z, 1.0f};
}

inline Vulkan::Matrix4x4 Diagonal(float x, float y, float z, float w)
{
    return {{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, w}};
}

inline Vulkan::Matrix4x4 Translation(float x, float y, float z)
{
    // m_elements is row-major (the transpose test reads At(row, column) as index 4*row+column), so
    // x, y and z fill the last column and move a w=1 point by them.
    return {{1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1}};
}
} // namespace PrismTest

// Passing through EXPECT_PRED_FORMAT3 lets failure messages quote the source text of both
// arguments.
#define EXPECT_MATRIX_NEAR(actual, expected, tolerance) EXPECT_PRED_FORMAT3(PrismTest::MatricesNear, actual, expected, tolerance)
#define EXPECT_POINT_NEAR(actual, expected, tolerance) EXPECT_PRED_FORMAT3(PrismTest::PointsNear, actual, expected, tolerance)
