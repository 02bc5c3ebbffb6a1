/*
 * Checks the perspective and orthographic builders, which fill a settings record's projection and
 * inverse matrices. It also checks how each builder treats the record's up-to-date flag.
 */
#include "MatrixExpectations.h"

#include <prism/Projection.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Vulkan::Matrix4x4;

// The product of a matrix and its inverse must match the default-constructed matrix to within 1e-5
// in each element.
void ExpectInverseOf(const Matrix4x4& inverse, const Matrix4x4& matrix)
{
    Matrix4x4 product;
    Vulkan::Multiply(matrix, inverse, product);
    EXPECT_MATRIX_NEAR(product, Matrix4x4{}, 1e-5f);
}

TEST(PerspectiveProjection, BuildsTheDefaultFrustumAndMarksItUpToDate)
{
    Vulkan::PerspectiveSettings settings;
    const Matrix4x4& projection = Vulkan::PerspectiveProjection(settings);

    EXPECT_EQ(&projection, &settings.m_projection);
    EXPECT_TRUE(settings.m_upToDate);
    // Element 0 is 1/tan(4.25°) ≈ 13.457, and element 5 is its negation, which flips y.
    EXPECT_NEAR(projection.m_elements[0], 1.0f / std::tan(4.25f * 0.017453292f), 1e-4f);
    EXPECT_NEAR(projection.m_elements[0], 13.457f, 1e-3f);
    EXPECT_NEAR(projection.m_elements[5], -13.457f, 1e-3f);
    EXPECT_FLOAT_EQ(projection.m_elements[10], 1500.0f / 1499.0f);
    EXPECT_FLOAT_EQ(projection.m_elements[11], -1500.0f / 1499.0f);
    EXPECT_EQ(projection.m_elements[14], 1.0f);
    EXPECT_EQ(projection.m_elements[15], 0.0f);
    ExpectInverseOf(settings.m_inverse, projection);
}

// While m_upToDate is set, a changed aspect is ignored. Clearing the flag makes the builder
// rebuild, and an aspect of 2 halves element 0.
TEST(PerspectiveProjection, IsRebuiltOnlyWhileMarkedStale)
{
    Vulkan::PerspectiveSettings settings;
    const Matrix4x4 first = Vulkan::PerspectiveProjection(settings);
    settings.m_aspect = 2.0f;
    EXPECT_EQ(Vulkan::PerspectiveProjection(settings), first);

    settings.m_upToDate = false;
    EXPECT_FLOAT_EQ(Vulkan::PerspectiveProjection(settings).m_elements[0], first.m_elements[0] / 2.0f);
    ExpectInverseOf(settings.m_inverse, settings.m_projection);
}

// The orthographic builder makes a diagonal of 1/width, -1/height and 1/depth, here 0.25, -0.5 and
// 0.1, and the inverse holds the extents themselves. It rebuilds on every call because it never
// sets the flag.
TEST(OrthographicProjection, ScalesTheExtentsAndLeavesTheFlagAlone)
{
    Vulkan::OrthographicSettings settings;
    settings.m_width = 4.0f;
    settings.m_height = 2.0f;
    settings.m_depth = 10.0f;

    EXPECT_EQ(Vulkan::OrthographicProjection(settings), PrismTest::Diagonal(0.25f, -0.5f, 0.1f, 1.0f));
    EXPECT_FALSE(settings.m_upToDate);
    EXPECT_EQ(settings.m_inverse, PrismTest::Diagonal(4.0f, -2.0f, 10.0f, 1.0f));

    settings.m_width = 8.0f;
    EXPECT_EQ(Vulkan::OrthographicProjection(settings).m_elements[0], 0.125f);
    EXPECT_EQ(settings.m_inverse.m_elements[0], 8.0f);
}

// When the flag is already set, neither matrix is touched, so both stay default-constructed
// despite the new width.
TEST(OrthographicProjection, AnUpToDateRecordIsLeftAsItIs)
{
    Vulkan::OrthographicSettings settings;
    settings.m_upToDate = true;
    settings.m_width = 4.0f;

    EXPECT_EQ(Vulkan::OrthographicProjection(settings), Matrix4x4{});
    EXPECT_EQ(settings.m_inverse, Matrix4x4{});
}
} // namespace
