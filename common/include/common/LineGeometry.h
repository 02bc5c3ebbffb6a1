#pragma once
// Where a line reaches a given height: the ground point under a picking ray, the cell a ray
// meets. Lines that never get there answer with the lowest float, lines that stand straight up in
// a coordinate with the highest, so callers can tell the cases apart without exceptions.
// Header code, no state; any thread.
#include <common/Coordinates.h>

#include <limits>
#include <stdexcept>

namespace Common
{
inline constexpr float NoCrossing = -std::numeric_limits<float>::max();
inline constexpr float AnyCrossing = std::numeric_limits<float>::max();
// The answer of a line that never reaches the level asked: NoCrossing on every axis.
inline constexpr Vyko::three_dimensional_coordinate<float> NoCrossingPoint{NoCrossing, NoCrossing, NoCrossing};

// The x of the point on line AB whose y is the given one. NoCrossing for a horizontal line,
// AnyCrossing for a vertical one; two equal points are no line and raise std::logic_error.
inline float XAtY(const Vyko::two_dimensional_coordinate<float>& a, const Vyko::two_dimensional_coordinate<float>& b,
                  float y)
{
    if (a == b)
    {
        throw std::logic_error("");
    }
    if (a.m_x == b.m_x)
    {
        return AnyCrossing;
    }
    if (a.m_y == b.m_y)
    {
        return NoCrossing;
    }
    const float slope = (a.m_y - b.m_y) / (a.m_x - b.m_x);
    const float offset = a.m_y - slope * a.m_x;
    return (y - offset) / slope;
}

// The point of line PQ at height h (its second coordinate); NoCrossingPoint when the line is
// level. A coordinate the line keeps is P's.
inline Vyko::three_dimensional_coordinate<float> PointAtHeight(const Vyko::three_dimensional_coordinate<float>& p,
                                                               const Vyko::three_dimensional_coordinate<float>& q,
                                                               float h)
{
    if (p.m_y == q.m_y)
    {
        return NoCrossingPoint;
    }
    const float x = XAtY({p.m_x, p.m_y}, {q.m_x, q.m_y}, h);
    const float z = XAtY({p.m_z, p.m_y}, {q.m_z, q.m_y}, h);
    if (x == NoCrossing || z == NoCrossing)
    {
        return NoCrossingPoint;
    }
    return {x == AnyCrossing ? p.m_x : x, h, z == AnyCrossing ? p.m_z : z};
}
} // namespace Common
