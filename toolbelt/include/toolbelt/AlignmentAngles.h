#pragma once
// The two turns that point an object lying along +x along a given direction: a heading in the
// x-y plane (m_yaw, about z) and a tilt out of it (m_pitch, about y), both in [0, 2π). Plain
// values and free functions; any thread.
#include <common/Coordinates.h>
#include <common/Export.h>

#include <array>
#include <optional>

namespace Vyko
{
template <class T>
struct AlignmentAngles
{
    T m_pitch{};
    T m_yaw{};
    // Left empty by DeriveAlignmentAngles; reserved for readers of the record.
    std::optional<std::array<T, 16>> m_firstBlock;
    std::optional<std::array<T, 16>> m_secondBlock;
};

// The angle moved into [0, 2π) by whole turns of 6.2831855. Meant for angles near that range: each
// loop step moves by one turn.
inline float WrapToFullTurn(float radians)
{
    constexpr float FullTurn = 6.2831855f;
    while (radians >= FullTurn)
    {
        radians -= FullTurn;
    }
    while (radians < 0.0f)
    {
        radians += FullTurn;
    }
    return radians;
}

// Components closer to zero than 0.00011920928955078125 count as zero. Along -x the heading
// stays 0 and the tilt is π; the zero vector gives the same.
VYKO_API AlignmentAngles<float> DeriveAlignmentAngles(const three_dimensional_coordinate<float>& direction);
// As above, with the fourth component counted in the length that the tilt is measured against.
VYKO_API AlignmentAngles<float> DeriveAlignmentAngles(const four_dimensional_coordinate<float>& direction);
} // namespace Vyko
