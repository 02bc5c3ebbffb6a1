/*
 * Gives gtest readable text for coordinates, colours, boxes and segments in failure messages, and
 * the optional_io include lets boost::optional values print too; each operator sits in its type's
 * namespace so lookup by argument finds it.
 */
#pragma once
// Readable failure messages for the value types of the header code.
#include <common/AlignedBox.h>
#include <common/Coordinates.h>
#include <common/PointToPoint3D.h>
#include <common/Rgb.h>

#include <boost/optional/optional_io.hpp>

#include <ostream>

namespace Vyko
{
template <class T>
std::ostream& operator<<(std::ostream& stream, const two_dimensional_coordinate<T>& value)
{
    // Unary + promotes each member to at least int, so a char-sized coordinate such as 65 prints
    // as 65 rather than as a character.
    return stream << "(" << +value.m_x << ", " << +value.m_y << ")";
}

template <class T>
std::ostream& operator<<(std::ostream& stream, const three_dimensional_coordinate<T>& value)
{
    return stream << "(" << +value.m_x << ", " << +value.m_y << ", " << +value.m_z << ")";
}

template <class T>
std::ostream& operator<<(std::ostream& stream, const four_dimensional_coordinate<T>& value)
{
    return stream << "(" << +value.m_x << ", " << +value.m_y << ", " << +value.m_z << ", " << +value.m_w << ")";
}
} // namespace Vyko

namespace Common
{
inline std::ostream& operator<<(std::ostream& stream, const Rgb& value)
{
    // The + likewise makes byte channels print as numbers, e.g. rgb(255, 0, 0).
    return stream << "rgb(" << +value.m_r << ", " << +value.m_g << ", " << +value.m_b << ")";
}

template <class T>
std::ostream& operator<<(std::ostream& stream, const AlignedBox<T>& value)
{
    // No parentheses are added here: coordinate corners bring their own, giving e.g. box(0, 0, 0)
    // to (1, 1, 1).
    return stream << "box" << value.m_min << " to " << value.m_max;
}

inline std::ostream& operator<<(std::ostream& stream, const PointToPoint3D& value)
{
    return stream << "segment" << value.m_from << " to " << value.m_to;
}
} // namespace Common
