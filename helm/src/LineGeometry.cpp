/*
 * Finds where a straight line reaches a given height. XAtY solves this in one plane, and
 * PointAtHeight solves a 3D segment by calling it twice: once in the x–y plane and once in the z–y
 * plane.
 */
#include "LineGeometry.h"

#include <stdexcept>

namespace Common
{
float XAtY(const Vyko::two_dimensional_coordinate<float>& a, const Vyko::two_dimensional_coordinate<float>& b,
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
    // Slope-intercept form. For a=(0,1) and b=(2,5) the slope is 2 and the offset 1, so y=9 gives
    // x=(9-1)/2=4.
    const float slope = (a.m_y - b.m_y) / (a.m_x - b.m_x);
    const float offset = a.m_y - slope * a.m_x;
    return (y - offset) / slope;
}

Vyko::three_dimensional_coordinate<float> PointAtHeight(const Vyko::three_dimensional_coordinate<float>& p,
                                                        const Vyko::three_dimensional_coordinate<float>& q,
                                                        float h)
{
    constexpr Vyko::three_dimensional_coordinate<float> nowhere{NoCrossing, NoCrossing, NoCrossing};
    // Identical points also have equal heights, so they stop here and neither XAtY call below can
    // raise logic_error.
    if (p.m_y == q.m_y)
    {
        return nowhere;
    }
    const float x = XAtY({p.m_x, p.m_y}, {q.m_x, q.m_y}, h);
    const float z = XAtY({p.m_z, p.m_y}, {q.m_z, q.m_y}, h);
    if (x == NoCrossing || z == NoCrossing)
    {
        return nowhere;
    }
    // AnyCrossing means that coordinate is the same at both ends, so p's value holds at every
    // height. For p=(3,0,1), q=(3,4,5) and h=2, x comes from p as 3 and the z–y solve gives z=3.
    return {x == AnyCrossing ? p.m_x : x, h, z == AnyCrossing ? p.m_z : z};
}
} // namespace Common
