#include "Gradient.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Primitives
{
namespace
{
float Along(const Vector& vector, std::size_t axis)
{
    return axis == 0 ? vector.m_x : axis == 1 ? vector.m_y : vector.m_z;
}

std::uint8_t Channel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

void ShadeAlongAxes(Geometry& geometry, const Common::Rgb& base, const std::array<GradientEnd, 3>& ends)
{
    if (std::none_of(ends.begin(), ends.end(), [](const GradientEnd& end) { return end.m_present != 0; }))
    {
        return;
    }
    std::array<float, 3> lowest;
    std::array<float, 3> highest;
    lowest.fill(std::numeric_limits<float>::max());
    highest.fill(std::numeric_limits<float>::lowest());
    for (const auto& position : geometry.m_positions)
    {
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            lowest[axis] = std::min(lowest[axis], Along(position, axis));
            highest[axis] = std::max(highest[axis], Along(position, axis));
        }
    }

    for (std::size_t index = 0; index < geometry.m_positions.size(); ++index)
    {
        float red = base.m_r, green = base.m_g, blue = base.m_b;
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            const auto& end = ends[axis];
            const float extent = highest[axis] - lowest[axis];
            if (end.m_present == 0 || !(extent > 0.0f))
            {
                continue;
            }
            const float t = (Along(geometry.m_positions[index], axis) - lowest[axis]) / extent;
            red += t * (static_cast<float>(end.m_red) - base.m_r);
            green += t * (static_cast<float>(end.m_green) - base.m_g);
            blue += t * (static_cast<float>(end.m_blue) - base.m_b);
        }
        geometry.m_colors[index] = {Channel(red), Channel(green), Channel(blue)};
    }
}
} // namespace Primitives
