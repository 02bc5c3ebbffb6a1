/*
 * Aggregates of two, three and four members, each value-initialised to T{} and compared with a
 * defaulted ==, so two records are equal only when every member matches.
 */
#pragma once
// Plain coordinate records used for sizes, positions, colours and cells everywhere.

namespace Vyko
{
template <class T>
struct two_dimensional_coordinate
{
    // Brace initialisation fills members in declaration order, so {1000, 1000} sets m_x, then m_y.
    T m_x{};
    T m_y{};

    friend bool operator==(const two_dimensional_coordinate&, const two_dimensional_coordinate&) = default;
};

template <class T>
struct three_dimensional_coordinate
{
    T m_x{};
    T m_y{};
    T m_z{};

    friend bool operator==(const three_dimensional_coordinate&, const three_dimensional_coordinate&) = default;
};

template <class T>
struct four_dimensional_coordinate
{
    T m_x{};
    T m_y{};
    T m_z{};
    T m_w{};

    friend bool operator==(const four_dimensional_coordinate&, const four_dimensional_coordinate&) = default;
};
} // namespace Vyko
