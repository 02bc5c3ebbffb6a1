#pragma once
// Finds the palette colours nearest to a colour without measuring them all. The colour cube is cut
// into cells; each cell lists only the colours that can be nearest to some point inside it, the
// closest to the cell first, so a search measures a handful of colours and stops at the first that
// cannot come closer than the best so far. Read-only after construction, so any number of threads
// may search at once.
#include <common/Rgb.h>

#include <array>
#include <cstdint>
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
} // namespace Tools
