#pragma once
// Determinants of small integer matrices by expansion along the first row, in 32-bit arithmetic.
// Plain functions; any thread.
#include <array>
#include <cstdint>

namespace Selfcheck
{
// Row-major.
using IntegerMatrix4 = std::array<std::int32_t, 16>;
using IntegerMatrix3 = std::array<std::int32_t, 9>;

// The two matrices the self test expands.
inline constexpr IntegerMatrix4 FirstIntegerMatrix{2, 1, 0, 3, 4, -1, 2, 0, -3, 2, 1, 5, 1, 0, -2, 3};
inline constexpr IntegerMatrix4 SecondIntegerMatrix{1, 2, 3, 4, -2, 3, 4, 5, -3, -4, 5, 6, -4, -5, -6, 7};

// Rows 1 to 3 without the column c - 1, for c from 1 to 4 (the columns counted from 1, as the
// expansion names them); any other c gives the zero matrix.
IntegerMatrix3 IntegerMinor(const IntegerMatrix4& matrix, int column);

std::int32_t IntegerDeterminant(const IntegerMatrix4& matrix);
} // namespace Selfcheck
