#pragma once
// A stretch of a line between two points, with where its line crosses the planes of each axis:
// the picking ray as the brick query cuts it down to the space around a model. Laid out as the
// renderer's picking ray (near, far, a reserved word), which the query copies field by field.
// Header code, no state; any thread.
#include <common/Coordinates.h>
#include <common/LineGeometry.h>

#include <cstdint>

namespace Common
{
struct PointToPoint3D
{
    using Point = Vyko::three_dimensional_coordinate<float>;

    Point m_from;
    Point m_to;
    // 100 in every segment the editor makes; nothing reads it.
    std::uint32_t m_reserved = 100;

    friend bool operator==(const PointToPoint3D&, const PointToPoint3D&) = default;

    // The point of the line whose y is v, or NoCrossingPoint when the line runs level; a coordinate
    // the line keeps is the from point's.
    Point PointAtY(float v) const { return PointAtHeight(m_from, m_to, v); }

    // PointAtY with x in the role of y, so a line that keeps its x answers NoCrossingPoint before
    // XAtY, which refuses two equal points, is ever asked.
    Point PointAtX(float v) const
    {
        const Point crossing = PointAtHeight({m_from.m_z, m_from.m_x, m_from.m_y}, {m_to.m_z, m_to.m_x, m_to.m_y}, v);
        return {crossing.m_y, crossing.m_z, crossing.m_x};
    }

    // PointAtY with z in the role of y.
    Point PointAtZ(float v) const
    {
        const Point crossing = PointAtHeight({m_from.m_x, m_from.m_z, m_from.m_y}, {m_to.m_x, m_to.m_z, m_to.m_y}, v);
        return {crossing.m_x, crossing.m_z, crossing.m_y};
    }
};
} // namespace Common
