#pragma once
// 4x4 float matrices and the arithmetic on them. Row-major (row r, column c at index 4r + c), for
// column vectors multiplied on the right (p' = M p): a translation sits in elements 3, 7 and 11.
// Plain values and free functions without state; any thread.
#include <common/Coordinates.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Vulkan
{
// Angles in configuration values and settings are degrees; the engine's are radians.
inline constexpr float DegreesToRadians = 0.017453292f;

struct Matrix4x4
{
    std::array<float, 16> m_elements{1.0f, 0.0f, 0.0f, 0.0f, //
                                     0.0f, 1.0f, 0.0f, 0.0f, //
                                     0.0f, 0.0f, 1.0f, 0.0f, //
                                     0.0f, 0.0f, 0.0f, 1.0f};

    float& At(std::size_t row, std::size_t column) { return m_elements[4 * row + column]; }
    float At(std::size_t row, std::size_t column) const { return m_elements[4 * row + column]; }

    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

// out := a b. out must be a matrix of its own, neither a nor b.
inline void Multiply(const Matrix4x4& a, const Matrix4x4& b, Matrix4x4& out)
{
    for (std::size_t row = 0; row < 4; ++row)
    {
        for (std::size_t column = 0; column < 4; ++column)
        {
            float sum = 0.0f;
            for (std::size_t k = 0; k < 4; ++k)
            {
                sum += a.At(row, k) * b.At(k, column);
            }
            out.At(row, column) = sum;
        }
    }
}

// a := a b; b may be a.
inline void MultiplyInPlace(Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 product;
    Multiply(a, b, product);
    a = product;
}

// M p for a point or direction given with its w.
inline Vyko::four_dimensional_coordinate<float> Apply(const Matrix4x4& m, const Vyko::four_dimensional_coordinate<float>& p)
{
    const auto row = [&](std::size_t r) {
        return m.At(r, 0) * p.m_x + m.At(r, 1) * p.m_y + m.At(r, 2) * p.m_z + m.At(r, 3) * p.m_w;
    };
    return {row(0), row(1), row(2), row(3)};
}

// Single-axis rotations by an angle in radians, right-handed.
inline Matrix4x4 RotationX(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {{1.0f, 0.0f, 0.0f, 0.0f, //
             0.0f, c, -s, 0.0f,      //
             0.0f, s, c, 0.0f,       //
             0.0f, 0.0f, 0.0f, 1.0f}};
}

inline Matrix4x4 RotationY(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {{c, 0.0f, s, 0.0f,    //
             0.0f, 1.0f, 0.0f, 0.0f, //
             -s, 0.0f, c, 0.0f,   //
             0.0f, 0.0f, 0.0f, 1.0f}};
}

inline Matrix4x4 RotationZ(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {{c, -s, 0.0f, 0.0f,    //
             s, c, 0.0f, 0.0f,     //
             0.0f, 0.0f, 1.0f, 0.0f, //
             0.0f, 0.0f, 0.0f, 1.0f}};
}

namespace Detail
{
// left middle right, the middle factor taken with the right one first, so that the rounding is
// the same wherever these products are formed.
inline Matrix4x4 ProductOfThree(Matrix4x4 left, Matrix4x4 middle, const Matrix4x4& right)
{
    MultiplyInPlace(middle, right);
    MultiplyInPlace(left, middle);
    return left;
}
} // namespace Detail

// Rz(z) Ry(y) Rx(x): a point is turned about x first.
inline Matrix4x4 RotationZYX(const Vyko::three_dimensional_coordinate<float>& angles)
{
    return Detail::ProductOfThree(RotationZ(angles.m_z), RotationY(angles.m_y), RotationX(angles.m_x));
}

// Rx(x) Ry(y) Rz(z): a point is turned about z first.
inline Matrix4x4 RotationXYZ(const Vyko::three_dimensional_coordinate<float>& angles)
{
    return Detail::ProductOfThree(RotationX(angles.m_x), RotationY(angles.m_y), RotationZ(angles.m_z));
}

inline void Transpose(Matrix4x4& m)
{
    for (std::size_t row = 0; row < 4; ++row)
    {
        for (std::size_t column = row + 1; column < 4; ++column)
        {
            std::swap(m.At(row, column), m.At(column, row));
        }
    }
}

// The general inverse by cofactors. A singular matrix (determinant exactly 0) gives the identity
// rather than an error: callers invert projections whose settings the user may have zeroed.
inline Matrix4x4 Inverse(const Matrix4x4& m)
{
    // The 3x3 determinant left when the row and the column are struck out, by the rule of Sarrus.
    const auto minor = [&m](std::size_t row, std::size_t column) {
        std::array<std::size_t, 3> rows{};
        std::array<std::size_t, 3> columns{};
        for (std::size_t i = 0, r = 0, c = 0; i < 4; ++i)
        {
            if (i != row)
            {
                rows[r++] = i;
            }
            if (i != column)
            {
                columns[c++] = i;
            }
        }
        const auto e = [&](std::size_t r, std::size_t c) { return m.At(rows[r], columns[c]); };
        return e(0, 0) * e(1, 1) * e(2, 2) + e(0, 1) * e(1, 2) * e(2, 0) + e(0, 2) * e(1, 0) * e(2, 1) -
               e(0, 2) * e(1, 1) * e(2, 0) - e(0, 1) * e(1, 0) * e(2, 2) - e(0, 0) * e(1, 2) * e(2, 1);
    };

    const float determinant =
        m.At(0, 0) * minor(0, 0) - m.At(0, 1) * minor(0, 1) + m.At(0, 2) * minor(0, 2) - m.At(0, 3) * minor(0, 3);
    if (determinant == 0.0f)
    {
        return {};
    }
    Matrix4x4 cofactors;
    for (std::size_t row = 0; row < 4; ++row)
    {
        for (std::size_t column = 0; column < 4; ++column)
        {
            const float sign = (row + column) % 2 == 0 ? 1.0f : -1.0f;
            cofactors.At(row, column) = sign * minor(row, column);
        }
    }
    Transpose(cofactors);
    const float reciprocal = 1.0f / determinant;
    for (float& element : cofactors.m_elements)
    {
        element *= reciprocal;
    }
    return cofactors;
}
} // namespace Vulkan
