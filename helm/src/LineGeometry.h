#pragma once
// Where a line reaches a given height. Lines that never get there answer with the lowest float,
// lines that stand straight up in a coordinate with the highest, so callers can tell the cases
// apart without exceptions.
#include <common/Coordinates.h>

#include <limits>

namespace Common
{
inline constexpr float NoCrossing = -std::numeric_limits<float>::max();
inline constexpr float AnyCrossing = std::numeric_limits<float>::max();

// The x of the point on line AB whose y is the given one. NoCrossing for a horizontal line,
// AnyCrossing for a vertical one; two equal points are no line and raise std::logic_error.
float XAtY(const Vyko::two_dimensional_coordinate<float>& a, const Vyko::two_dimensional_coordinate<float>& b,
           float y);

// The point of line PQ at height h (its second coordinate); all three coordinates NoCrossing
// when the line is level.
Vyko::three_dimensional_coordinate<float> PointAtHeight(const Vyko::three_dimensional_coordinate<float>& p,
                                                        const Vyko::three_dimensional_coordinate<float>& q,
                                                        float h);
} // namespace Common
