#pragma once
// Finds the palette colours nearest to a colour without measuring them all. The colour cube is cut
// into cells; each cell lists only the colours that can be nearest to some point inside it, the
// closest to the cell first, so a search measures a handful of colours and stops at the first that
// cannot come closer than the best so far. Read-only after construction, so any number of threads
// may search at once. Header code: the voxel images conform to palettes with it too, without
// linking artkit.
#include <common/Rgb.h>
#include <toolbelt/ParallelRows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace Tools
{
class NearestColorIndex
{
public:
    explicit NearestColorIndex(const std::vector<Common::Rgb>& colors);

    // Every colour at the smallest distance, by ascending red, then in input order (duplicates
    // included). Empty only for an empty index.
    std::vector<Common::Rgb> FindNearest(const Common::Rgb& color) const;
    // The first colour FindNearest would list, without building the list; null for an empty index.
    const Common::Rgb* FindFirstNearest(const Common::Rgb& color) const;

private:
    static constexpr int cellShift = 4;
    static constexpr int cellsPerChannel = 256 >> cellShift;
    static constexpr int cellCount = cellsPerChannel * cellsPerChannel * cellsPerChannel;

    struct Candidate
    {
        Common::Rgb color;
        // The position in search order (ascending red, input order within one red): ties go to the lowest.
        std::uint32_t rank;
        // No colour of the cell lies closer to this candidate (squared distance).
        int reach;
    };

    static int CellOf(const Common::Rgb& color);

    // The candidates of cell i are m_candidates[m_cellStart[i] … m_cellStart[i + 1]), by reach.
    std::vector<Candidate> m_candidates;
    std::array<std::uint32_t, cellCount + 1> m_cellStart{};
};

namespace Detail
{
inline int SquaredDistance(const Common::Rgb& a, const Common::Rgb& b)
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

inline Reach ChannelReach(int value, int low, int high)
{
    const int nearest = value < low ? low - value : (value > high ? value - high : 0);
    const int farthest = std::max(value - low, high - value);
    return {nearest * nearest, farthest * farthest};
}
} // namespace Detail

inline NearestColorIndex::NearestColorIndex(const std::vector<Common::Rgb>& colors)
{
    std::vector<Common::Rgb> ordered = colors;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Common::Rgb& a, const Common::Rgb& b) { return a.m_r < b.m_r; });

    // Cells are independent, so slabs of one red range are listed in parallel and joined in order.
    constexpr int cellSize = 1 << cellShift;
    constexpr int cellsPerSlab = cellsPerChannel * cellsPerChannel;
    std::vector<std::vector<Candidate>> slabs(cellsPerChannel);
    std::vector<std::array<std::uint32_t, cellsPerSlab>> counts(cellsPerChannel);
    Vyko::ForEachRow(0, cellsPerChannel, std::uint64_t{cellsPerSlab} * ordered.size(), [&](std::uint32_t slab) {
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
                const Detail::Reach red = Detail::ChannelReach(color.m_r, lowRed, lowRed + cellSize - 1);
                const Detail::Reach green = Detail::ChannelReach(color.m_g, lowGreen, lowGreen + cellSize - 1);
                const Detail::Reach blue = Detail::ChannelReach(color.m_b, lowBlue, lowBlue + cellSize - 1);
                nearest[index] = red.nearest + green.nearest + blue.nearest;
                bound = std::min(bound, red.farthest + green.farthest + blue.farthest);
            }
            auto& cell = slabs[slab];
            const std::size_t before = cell.size();
            for (std::size_t index = 0; index < ordered.size(); ++index)
            {
                if (nearest[index] <= bound)
                {
                    cell.push_back({ordered[index], static_cast<std::uint32_t>(index), nearest[index]});
                }
            }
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
            m_cellStart[static_cast<std::size_t>(cell++)] = static_cast<std::uint32_t>(m_candidates.size());
            m_candidates.resize(m_candidates.size() + count);
        }
        std::copy(slabs[static_cast<std::size_t>(slab)].begin(), slabs[static_cast<std::size_t>(slab)].end(),
                  m_candidates.end() - static_cast<std::ptrdiff_t>(slabs[static_cast<std::size_t>(slab)].size()));
    }
    m_cellStart[cellCount] = static_cast<std::uint32_t>(m_candidates.size());
}

inline int NearestColorIndex::CellOf(const Common::Rgb& color)
{
    return ((color.m_r >> cellShift) * cellsPerChannel + (color.m_g >> cellShift)) * cellsPerChannel + (color.m_b >> cellShift);
}

inline std::vector<Common::Rgb> NearestColorIndex::FindNearest(const Common::Rgb& color) const
{
    std::vector<const Candidate*> nearest;
    int best = std::numeric_limits<int>::max();
    const int cell = CellOf(color);
    for (std::uint32_t index = m_cellStart[cell]; index < m_cellStart[cell + 1] && m_candidates[index].reach <= best; ++index)
    {
        const int distance = Detail::SquaredDistance(m_candidates[index].color, color);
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
    std::sort(nearest.begin(), nearest.end(), [](const Candidate* a, const Candidate* b) { return a->rank < b->rank; });
    std::vector<Common::Rgb> colors;
    for (const Candidate* candidate : nearest)
    {
        colors.push_back(candidate->color);
    }
    return colors;
}

inline const Common::Rgb* NearestColorIndex::FindFirstNearest(const Common::Rgb& color) const
{
    const Candidate* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    const int cell = CellOf(color);
    // A candidate whose reach exceeds the best distance cannot come closer, nor can any after it.
    for (std::uint32_t index = m_cellStart[cell]; index < m_cellStart[cell + 1] && m_candidates[index].reach <= best; ++index)
    {
        const Candidate& candidate = m_candidates[index];
        const int distance = Detail::SquaredDistance(candidate.color, color);
        if (distance < best || (distance == best && candidate.rank < nearest->rank))
        {
            best = distance;
            nearest = &candidate;
        }
    }
    return nearest ? &nearest->color : nullptr;
}

} // namespace Tools
