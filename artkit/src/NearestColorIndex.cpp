#include "NearestColorIndex.h"

#include <algorithm>
#include <limits>

namespace Tools
{
namespace
{
int SquaredDistance(const Common::Rgb& a, const Common::Rgb& b)
{
    const int red = a.m_r - b.m_r;
    const int green = a.m_g - b.m_g;
    const int blue = a.m_b - b.m_b;
    return red * red + green * green + blue * blue;
}

// The nearest and farthest a channel value lies from the values low … high.
struct Reach
{
    int nearest;
    int farthest;
};

Reach ChannelReach(int value, int low, int high)
{
    const int nearest = value < low ? low - value : (value > high ? value - high : 0);
    const int farthest = std::max(value - low, high - value);
    return {nearest * nearest, farthest * farthest};
}
} // namespace

NearestColorIndex::NearestColorIndex(const std::vector<Common::Rgb>& colors) : m_colors(colors)
{
    std::stable_sort(m_colors.begin(), m_colors.end(), [](const Common::Rgb& a, const Common::Rgb& b) { return a.m_r < b.m_r; });

    constexpr int cellSize = 1 << cellShift;
    std::vector<int> nearest(m_colors.size());
    for (int cell = 0; cell < cellCount; ++cell)
    {
        m_cellStart[cell] = static_cast<std::uint32_t>(m_candidates.size());
        const int lowRed = (cell / (cellsPerChannel * cellsPerChannel)) * cellSize;
        const int lowGreen = (cell / cellsPerChannel % cellsPerChannel) * cellSize;
        const int lowBlue = (cell % cellsPerChannel) * cellSize;
        // No point of the cell is farther from its nearest colour than this bound, so a colour
        // whose nearest approach to the cell exceeds it can never be the nearest.
        int bound = std::numeric_limits<int>::max();
        for (std::size_t index = 0; index < m_colors.size(); ++index)
        {
            const Common::Rgb& color = m_colors[index];
            const Reach red = ChannelReach(color.m_r, lowRed, lowRed + cellSize - 1);
            const Reach green = ChannelReach(color.m_g, lowGreen, lowGreen + cellSize - 1);
            const Reach blue = ChannelReach(color.m_b, lowBlue, lowBlue + cellSize - 1);
            nearest[index] = red.nearest + green.nearest + blue.nearest;
            bound = std::min(bound, red.farthest + green.farthest + blue.farthest);
        }
        for (std::size_t index = 0; index < m_colors.size(); ++index)
        {
            if (nearest[index] <= bound)
            {
                m_candidates.push_back(m_colors[index]);
            }
        }
    }
    m_cellStart[cellCount] = static_cast<std::uint32_t>(m_candidates.size());
}

int NearestColorIndex::CellOf(const Common::Rgb& color)
{
    return ((color.m_r >> cellShift) * cellsPerChannel + (color.m_g >> cellShift)) * cellsPerChannel + (color.m_b >> cellShift);
}

std::vector<Common::Rgb> NearestColorIndex::FindNearest(const Common::Rgb& color) const
{
    std::vector<Common::Rgb> nearest;
    int best = std::numeric_limits<int>::max();
    const int cell = CellOf(color);
    for (std::uint32_t index = m_cellStart[cell]; index < m_cellStart[cell + 1]; ++index)
    {
        const int distance = SquaredDistance(m_candidates[index], color);
        if (distance < best)
        {
            best = distance;
            nearest.assign(1, m_candidates[index]);
        }
        else if (distance == best)
        {
            nearest.push_back(m_candidates[index]);
        }
    }
    return nearest;
}

const Common::Rgb* NearestColorIndex::FindFirstNearest(const Common::Rgb& color) const
{
    const Common::Rgb* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    const int cell = CellOf(color);
    for (std::uint32_t index = m_cellStart[cell]; index < m_cellStart[cell + 1]; ++index)
    {
        const int distance = SquaredDistance(m_candidates[index], color);
        if (distance < best)
        {
            best = distance;
            nearest = &m_candidates[index];
        }
    }
    return nearest;
}
} // namespace Tools
