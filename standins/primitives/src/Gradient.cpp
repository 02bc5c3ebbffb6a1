#include "Gradient.h"

#include "PaletteField.h"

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

// How far inside its outer bands the shade offset stays, so that the rounding in the shader
// never reaches a place beyond the ends however the rasteriser's interpolation errs.
constexpr float EndMargin = 1.0f / 256.0f;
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

    auto& places = geometry.GradientPlaces();
    for (std::size_t index = 0; index < geometry.m_positions.size(); ++index)
    {
        std::array<float, 3> along{};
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
            along[axis] = t;
            red += t * (static_cast<float>(end.m_red) - base.m_r);
            green += t * (static_cast<float>(end.m_green) - base.m_g);
            blue += t * (static_cast<float>(end.m_blue) - base.m_b);
        }
        geometry.m_colors[index] = {Channel(red), Channel(green), Channel(blue)};
        places[index] = GradientPlace{base, ends, {along[0], along[1], along[2]}};
    }
}

RampGradient::RampGradient(const Tools::IPalette& palette, const Common::Rgb& base, const std::array<GradientEnd, 3>& ends)
    : m_base(palette.FindNearest({base.m_r, base.m_g, base.m_b, 1}))
{
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        const auto& end = ends[axis];
        if (end.m_present != 0)
        {
            const auto reached = palette.FindNearestInRamp(m_base.m_ramp, {end.m_red, end.m_green, end.m_blue, 1});
            m_steps[axis] = reached.m_position - m_base.m_position;
        }
        m_lowest += std::min(m_steps[axis], 0);
        m_highest += std::max(m_steps[axis], 0);
    }
}

Vyko::four_dimensional_coordinate<float> RampGradient::PaletteAt(const Vector& along) const
{
    float offset = 0.0f;
    if (m_highest > m_lowest)
    {
        // The sum of the steps runs from the lowest to the highest over the geometry; stretched
        // over one band more than it spans, each whole place gets a band of the same width, the
        // base's and the ends' included, where plain rounding would give the outer two half one.
        const float sum = static_cast<float>(m_steps[0]) * along.m_x + static_cast<float>(m_steps[1]) * along.m_y +
                          static_cast<float>(m_steps[2]) * along.m_z;
        const auto span = static_cast<float>(m_highest - m_lowest);
        const auto lowest = static_cast<float>(m_lowest);
        offset = lowest - 0.5f + EndMargin + (sum - lowest) * (span + 1.0f - 2.0f * EndMargin) / span;
    }
    return PaletteField(m_base, offset);
}
} // namespace Primitives
