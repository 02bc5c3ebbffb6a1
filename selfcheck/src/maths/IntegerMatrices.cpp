/*
 * Computes integer determinants by cofactor expansion. IntegerMinor drops row 0 and one column,
 * Determinant3 expands a 3×3 along its first row, and IntegerDeterminant combines the four minors
 * with alternating signs.
 */
#include "maths/IntegerMatrices.h"

#include <cstddef>

namespace Selfcheck
{
namespace
{
std::int32_t Determinant3(const IntegerMatrix3& m)
{
    // Expands the row-major 3×3 along row 0: indices 0 to 2 are the first row, and 3 to 8 the two
    // rows below it.
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}
} // namespace

IntegerMatrix3 IntegerMinor(const IntegerMatrix4& matrix, int column)
{
    IntegerMatrix3 minor{};
    if (column < 1 || column > 4)
    {
        return minor;
    }
    // For example, column 2 strikes index 1, so the minor takes entries 4, 6 and 7 of row 1.
    const auto struck = static_cast<std::size_t>(column - 1);
    std::size_t next = 0;
    for (std::size_t row = 1; row < 4; ++row)
    {
        for (std::size_t c = 0; c < 4; ++c)
        {
            if (c != struck)
            {
                // next runs from 0 to 8 exactly: three rows, each with three kept columns.
                minor[next++] = matrix[4 * row + c];
            }
        }
    }
    return minor;
}

std::int32_t IntegerDeterminant(const IntegerMatrix4& matrix)
{
    std::int32_t determinant = 0;
    for (int column = 1; column <= 4; ++column)
    {
        const std::int32_t term = matrix[static_cast<std::size_t>(column - 1)] * Determinant3(IntegerMinor(matrix, column));
        // The sign is plus for columns 1 and 3 and minus for columns 2 and 4, as cofactor
        // expansion along row 0 requires.
        determinant += column % 2 == 1 ? term : -term;
    }
    return determinant;
}
} // namespace Selfcheck
