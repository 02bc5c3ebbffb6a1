#pragma once
// Items and positions drawn from the seed step, for the index exercises. Each function takes the
// seed the draw starts from and leaves in it the seed the next draw starts from. Any thread.
#include <cstdint>

namespace Selfcheck
{
// (s mod 100000) / 10000: 0 to 9.9999 in steps of 0.0001.
float Fraction(std::uint64_t s);

struct RandomSquare
{
    std::uint64_t m_item;
    float m_x;
    float m_y;
};

// An item from 1000 to 229999 at a corner of two fractions.
RandomSquare NextSquare(std::uint64_t& seed);

struct RandomBox
{
    std::uint64_t m_item;
    float m_x;
    float m_y;
    float m_z;
};

// An item from 100 to 599 at a corner of three fractions.
RandomBox NextBox(std::uint64_t& seed);
} // namespace Selfcheck
