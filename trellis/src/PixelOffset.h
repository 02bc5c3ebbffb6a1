#pragma once
// Window pixels wrap modulo 2^16 on each axis, as the signed reading of positions expects: a
// point moved 5 left of 0 lies at 65531.
#include <trellis/Pixels.h>

namespace Ui
{
inline Pixels Offset(const Pixels& point, int dx, int dy)
{
    return {static_cast<unsigned short>(point.m_x + dx), static_cast<unsigned short>(point.m_y + dy)};
}

inline Pixels Offset(const Pixels& point, const Pixels& delta)
{
    return Offset(point, delta.m_x, delta.m_y);
}
} // namespace Ui
