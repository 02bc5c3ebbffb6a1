#pragma once
// How the brick query compares points along a ray. Header code; any thread.
#include <common/Coordinates.h>

namespace Editor
{
using WorldPoint = Vyko::three_dimensional_coordinate<float>;

// Orders points by distance as the distance itself does, without the root.
inline float SquaredDistance(const WorldPoint& a, const WorldPoint& b)
{
    const float dx = a.m_x - b.m_x;
    const float dy = a.m_y - b.m_y;
    const float dz = a.m_z - b.m_z;
    return dx * dx + dy * dy + dz * dz;
}

// Points less than a hundredth of a cell apart on every axis, which the query takes as one: the
// crossings of a ray through a grid edge, computed from two planes, differ only by rounding.
inline bool Coincide(const WorldPoint& a, const WorldPoint& b)
{
    constexpr float Apart = 0.01f;
    const auto near = [](float value, float at) { return at - Apart < value && value < at + Apart; };
    return near(a.m_x, b.m_x) && near(a.m_y, b.m_y) && near(a.m_z, b.m_z);
}
} // namespace Editor
