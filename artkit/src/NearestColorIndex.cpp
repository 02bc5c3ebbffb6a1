/*
 * Finds the nearest palette colours by squared RGB distance through a grid of cells over the
 * colour cube. For each cell, the constructor lists the colours that could be nearest to some
 * point inside it, sorted by their nearest approach (reach) and then by rank, and packs the lists
 * into m_candidates, with m_cellStart marking where each begins. A query scans only its own cell's
 * list and stops once the remaining colours start too far away.
 */
#include "NearestColorIndex.h"

#include "ParallelRows.h"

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

// Squared so the channels can be added: value 10 against 16 to 31 gives nearest 36 and farthest
// 441, and value 20 gives 0 and 121.
Reach ChannelReach(int value, int low, int high)
{
    const int nearest = value < low ? low - value : (value > high ? value - high : 0);
    const int farthest = std::max(value - low, high - value);
    return {nearest * nearest, farthest * farthest};
}
} // namespace

NearestColorIndex::NearestColorIndex(const std::vector<Common::Rgb>& colors)
{
    std::vector<Common::Rgb> ordered = colors;
    // The stable sort fixes each colour's rank: the lowest red first, and equal reds in their
    // given order, so ties favour lower red.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Common::Rgb& a, const Common::Rgb& b) { return a.m_r < b.m_r; });

    // Cells are independent, so slabs of one red range are listed in parallel and joined in order.
    constexpr int cellSize = 1 << cellShift;
    constexpr int cellsPerSlab = cellsPerChannel * cellsPerChannel;
    std::vector<std::vector<Candidate>> slabs(cellsPerChannel);
    std::vector<std::array<std::uint32_t, cellsPerSlab>> counts(cellsPerChannel);
    // Each call writes only its own slab's list and counts, so the parallel calls share nothing
    // but the read-only ordered palette.
    ForEachRow(0, cellsPerChannel, std::uint64_t{cellsPerSlab} * ordered.size(), [&](std::uint32_t slab) {
        std::vector<int> nearest(ordered.size());
        for (int cellInSlab = 0; cellInSlab < cellsPerSlab; ++cellInSlab)
        {
            const int lowRed = static_cast<int>(slab) * cellSize;
            const int lowGreen = cellInSlab / cellsPerChannel * cellSize;
            const int lowBlue = cellInSlab % cellsPerChannel * cellSize;
            // No point of the cell is farther from its nearest colour than this bound, so a
            // colour whose nearest approach to the cell exceeds it can never be the nearest.
            int bound = std::numeric_limits<int>::max();
            for (std::size_t index = 0; index < ordered.size(); ++index)
            {
                const Common::Rgb& color = ordered[index];
                const Reach red = ChannelReach(color.m_r, lowRed, lowRed + cellSize - 1);
                const Reach green = ChannelReach(color.m_g, lowGreen, lowGreen + cellSize - 1);
                const Reach blue = ChannelReach(color.m_b, lowBlue, lowBlue + cellSize - 1);
                nearest[index] = red.nearest + green.nearest + blue.nearest;
                bound = std::min(bound, red.farthest + green.farthest + blue.farthest);
            }
            auto& cell = slabs[slab];
            const std::size_t before = cell.size();
            for (std::size_t index = 0; index < ordered.size(); ++index)
            {
                // Keeping equality keeps colours that tie at the bound, so tie lists stay whole.
                // The colour that sets the bound always passes, since its nearest is at most its
                // farthest, so no cell is empty unless the palette is.
                if (nearest[index] <= bound)
                {
                    cell.push_back({ordered[index], static_cast<std::uint32_t>(index), nearest[index]});
                }
            }
            // Reach first lets lookups stop early, and rank breaks ties between equal reaches.
            std::sort(cell.begin() + static_cast<std::ptrdiff_t>(before), cell.end(), [](const Candidate& a, const Candidate& b) {
                return a.reach != b.reach ? a.reach < b.reach : a.rank < b.rank;
            });
            counts[slab][static_cast<std::size_t>(cellInSlab)] = static_cast<std::uint32_t>(cell.size() - before);
        }
    });
    int cell = 0;
    for (int slab = 0; slab < cellsPerChannel; ++slab)
    {
        for (const std::uint32_t count : counts[static_cast<std::size_t>(slab)])
        {
            // Cells are numbered in the order the slabs are joined, so each start is the running
            // total: counts 2 and 3 in the first slab give starts 0 and 2.
            m_cellStart[static_cast<std::size_t>(cell++)] = static_cast<std::uint32_t>(m_candidates.size());
            m_candidates.resize(m_candidates.size() + count);
        }
        std::copy(slabs[static_cast<std::size_t>(slab)].begin(), slabs[static_cast<std::size_t>(slab)].end(),
                  m_candidates.end() - static_cast<std::ptrdiff_t>(slabs[static_cast<std::size_t>(slab)].size()));
    }
    // The closing entry lets cell + 1 mark the end of the last cell.
    m_cellStart[cellCount] = static_cast<std::uint32_t>(m_candidates.size());
}

int NearestColorIndex::CellOf(const Common::Rgb& color)
{
    // Uses the same nesting of red, green and blue as the slabs and cells built in the
    // constructor.
    return ((color.m_r >> cellShift) * cellsPerChannel + (color.m_g >> cellShift)) * cellsPerChannel + (color.m_b >> cellShift);
}

std::vector<Common::Rgb> NearestColorIndex::FindNearest(const Common::Rgb& color) const
{
    std::vector<const Candidate*> nearest;
    int best = std::numeric_limits<int>::max();
    const int cell = CellOf(color);
    // Stops at the first candidate whose reach exceeds the best distance so far; equal reaches are
    // still checked for ties.
    for (std::uint32_t index = m_cellStart[cell]; index < m_cellStart[cell + 1] && m_candidates[index].reach <= best; ++index)
    {
        const int distance = SquaredDistance(m_candidates[index].color, color);
        if (distance < best)
        {
            best = distance;
            nearest.assign(1, &m_candidates[index]);
        }
        else if (distance == best)
        {
            nearest.push_back(&m_candidates[index]);
        }
    }
    // A cell's candidates are ordered by reach, not rank, so the ties are put into rank order
    // here.
    std::sort(nearest.begin(), nearest.end(), [](const Candidate* a, const Candidate* b) { return a->rank < b->rank; });
    std::vector<Common::Rgb> colors;
    for (const Candidate* candidate : nearest)
    {
        colors.push_back(candidate->color);
    }
    return colors;
}

const Common::Rgb* NearestColorIndex::FindFirstNearest(const Common::Rgb& color) const
{
    const Candidate* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    const int cell = CellOf(color);
    // A candidate whose reach exceeds the best distance cannot come closer, nor can any after it.
    for (std::uint32_t index = m_cellStart[cell]; index < m_cellStart[cell + 1] && m_candidates[index].reach <= best; ++index)
    {
        const Candidate& candidate = m_candidates[index];
        const int distance = SquaredDistance(candidate.color, color);
        // The first candidate always takes the first branch, since a squared distance stays below
        // int's maximum, so nearest is set before it is read; equal distances go to the lower
        // rank.
        if (distance < best || (distance == best && candidate.rank < nearest->rank))
        {
            best = distance;
            nearest = &candidate;
        }
    }
    // Null only when the cell has no candidates, which happens only for an empty palette.
    return nearest ? &nearest->color : nullptr;
}

} // namespace Tools
