/*
 * Checks the integer determinant and minor helpers on the two fixed matrices. Each determinant is
 * checked against a known value. Each minor is checked by a column counted from one, and columns 0
 * and 5, outside 1 to 4, must give an empty-braced matrix.
 */
#include "maths/IntegerMatrices.h"

#include <gtest/gtest.h>

namespace
{
using Selfcheck::IntegerMatrix3;

TEST(IntegerMatrices, DeterminantsExpandAlongTheFirstRow)
{
    EXPECT_EQ(Selfcheck::IntegerDeterminant(Selfcheck::FirstIntegerMatrix), -85);
    EXPECT_EQ(Selfcheck::IntegerDeterminant(Selfcheck::SecondIntegerMatrix), 1188);
}

TEST(IntegerMatrices, AMinorIsTheLowerRowsWithoutItsColumnCountedFromOne)
{
    const struct
    {
        int column;
        IntegerMatrix3 minor;
    } cases[] = {
        {1, {-1, 2, 0, 2, 1, 5, 0, -2, 3}},
        {4, {4, -1, 2, -3, 2, 1, 1, 0, -2}},
        {0, {}},
        {5, {}},
    };
    for (const auto& [column, minor] : cases)
    {
        EXPECT_EQ(Selfcheck::IntegerMinor(Selfcheck::FirstIntegerMatrix, column), minor) << "column " << column;
    }
}
} // namespace
