#pragma once
// Finds the palette colours nearest to a colour without measuring them all. Read-only after
// construction, so any number of threads may search at once. Header code: the voxel images
// conform to palettes with it too, without linking artkit.
//
// Palettes come from users, so the index must stay small and quick to build whatever they hold.
// Each distinct colour is indexed once: a palette of one colour repeated 65,024 times is one colour.
//   - Few searches, or few colours, measure every distinct colour: building would cost more.
//   - Otherwise the colour cube is cut into 4096 cells, and each cell lists the colours that can
//     be nearest to some point inside it, the closest to the cell first, so a search measures a
//     handful of colours and stops at the first that cannot come closer than the best so far.
//   - A cell that would list more than a few hundred colours (in or near a dense cluster, or in a
//     palette of tens of thousands of colours) lists none, so memory and building stay bounded;
//     searches there walk a tree of boxes over the colours, the tree that also hands each group
//     of cells its colours while building.
#include <common/Rgb.h>
#include <toolbelt/ParallelRows.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <vector>

namespace Tools
{
class NearestColorIndex
{
public:
    static constexpr std::uint64_t manySearches = std::numeric_limits<std::uint64_t>::max();

    // expectedSearches: about how many searches will follow; it only chooses how to index.
    explicit NearestColorIndex(const std::vector<Common::Rgb>& colors, std::uint64_t expectedSearches = manySearches);

    // Every colour at the smallest distance, by ascending red, then in input order (duplicates
    // included). Empty only for an empty index.
    std::vector<Common::Rgb> FindNearest(const Common::Rgb& color) const;
    // The first colour FindNearest would list, without building the list; null for an empty index.
    const Common::Rgb* FindFirstNearest(const Common::Rgb& color) const;

private:
    // An axis-aligned box of the colour cube, both ends included; a colour is a box of one point.
    struct Box
    {
        std::array<int, 3> low;
        std::array<int, 3> high;
    };

    struct TreeNode
    {
        Box box;
        // The node's colours are m_treeOrder[begin … end).
        std::uint32_t begin;
        std::uint32_t end;
        // The two children are m_tree[firstChild] and m_tree[firstChild + 1]; 0 for a leaf.
        std::uint32_t firstChild;
    };

    struct Candidate
    {
        Common::Rgb color;
        // The colour's place in m_colors, which is search order: ties go to the lowest.
        std::uint32_t rank;
        // No point of the cell lies closer to this colour (squared distance).
        int reach;
    };

    // Fewer distinct colours times searches than this measure every colour: building the cells
    // costs about as much as that many measurements.
    static constexpr std::uint64_t plainSearchWork = std::uint64_t{1} << 20;
    // Cells are 16 wide and numbered block by block, a block being the 8 cells of a 32-wide cube.
    static constexpr int cellSize = 16;
    static constexpr int blockSize = 2 * cellSize;
    static constexpr int blocksPerChannel = 256 / blockSize;
    static constexpr int blockCount = blocksPerChannel * blocksPerChannel * blocksPerChannel;
    static constexpr int cellsPerBlock = 8;
    static constexpr int cellCount = blockCount * cellsPerBlock;
    static constexpr std::size_t maximumCandidates = 256;
    static constexpr std::size_t maximumBlockCandidates = 4 * maximumCandidates;
    static constexpr std::uint32_t leafSize = 8;

    static int Channel(const Common::Rgb& color, std::size_t axis);
    static Box PointBox(const Common::Rgb& color);
    static Box BlockBox(int block);
    static Box CellBox(int cell);
    static int CellOf(const Common::Rgb& color);
    // The squared distance between the nearest points of two boxes.
    static int SquaredGap(const Box& a, const Box& b);
    // The squared distance from a colour to the farthest point of a box.
    static int SquaredFarthest(const Common::Rgb& color, const Box& box);

    // Fills m_tree[node] with the colours m_treeOrder[begin … end), and its children below it.
    void BuildTree(std::uint32_t node, std::uint32_t begin, std::uint32_t end);
    void BuildCells();
    // Offers keeper every colour that may lie within keeper.Bound() of region, nearer parts of
    // the tree first. False when the keeper asked to stop.
    template <class Keeper>
    bool WalkTree(std::uint32_t node, const Box& region, Keeper& keeper) const;
    // Offers keeper the colours that may be nearest to color, until none can come closer.
    template <class Keeper>
    void Search(const Common::Rgb& color, Keeper& keeper) const;

    // The distinct colours in search order: ascending red, then by their first place in the input.
    std::vector<Common::Rgb> m_colors;
    // The input places of m_colors[i]'s copies are m_copies[m_copyStart[i] … m_copyStart[i + 1]).
    std::vector<std::uint32_t> m_copyStart;
    std::vector<std::uint32_t> m_copies;
    bool m_measureAll = true;
    std::vector<TreeNode> m_tree;
    std::vector<std::uint32_t> m_treeOrder;
    // The candidates of cell i are m_candidates[m_cellStart[i] … m_cellStart[i + 1]), by reach;
    // a crowded cell has none and searches the tree.
    std::vector<Candidate> m_candidates;
    std::vector<std::uint32_t> m_cellStart;
    std::bitset<cellCount> m_crowded;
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

// Keeps the first colour in search order at the smallest distance.
struct FirstNearestKeeper
{
    int distance = std::numeric_limits<int>::max();
    std::uint32_t rank = std::numeric_limits<std::uint32_t>::max();

    int Bound() const { return distance; }
    bool Offer(std::uint32_t offered, int offeredDistance)
    {
        if (offeredDistance < distance || (offeredDistance == distance && offered < rank))
        {
            distance = offeredDistance;
            rank = offered;
        }
        return true;
    }
};

// Keeps every colour at the smallest distance.
struct AllNearestKeeper
{
    int distance = std::numeric_limits<int>::max();
    std::vector<std::uint32_t> ranks;

    int Bound() const { return distance; }
    bool Offer(std::uint32_t offered, int offeredDistance)
    {
        if (offeredDistance < distance)
        {
            distance = offeredDistance;
            ranks.clear();
        }
        if (offeredDistance == distance)
        {
            ranks.push_back(offered);
        }
        return true;
    }
};
} // namespace Detail

inline NearestColorIndex::NearestColorIndex(const std::vector<Common::Rgb>& colors, std::uint64_t expectedSearches)
{
    // Copies sorted by colour, then by input place, so that each colour's copies lie together.
    const auto packed = [](const Common::Rgb& color) {
        return std::uint64_t{color.m_r} << 16 | std::uint64_t{color.m_g} << 8 | color.m_b;
    };
    std::vector<std::uint64_t> copies(colors.size());
    for (std::size_t place = 0; place < colors.size(); ++place)
    {
        copies[place] = packed(colors[place]) << 32 | place;
    }
    std::sort(copies.begin(), copies.end());
    // The distinct colours in search order: by red, then by their first input place.
    struct Distinct
    {
        std::uint8_t red;
        std::uint32_t firstPlace;
        std::uint32_t firstCopy;
    };
    std::vector<Distinct> distinct;
    for (std::size_t copy = 0; copy < copies.size(); ++copy)
    {
        if (copy == 0 || copies[copy] >> 32 != copies[copy - 1] >> 32)
        {
            const auto place = static_cast<std::uint32_t>(copies[copy]);
            distinct.push_back({colors[place].m_r, place, static_cast<std::uint32_t>(copy)});
        }
    }
    std::sort(distinct.begin(), distinct.end(), [](const Distinct& a, const Distinct& b) {
        return a.red != b.red ? a.red < b.red : a.firstPlace < b.firstPlace;
    });
    m_copyStart.reserve(distinct.size() + 1);
    m_copies.reserve(copies.size());
    for (const Distinct& color : distinct)
    {
        m_colors.push_back(colors[color.firstPlace]);
        m_copyStart.push_back(static_cast<std::uint32_t>(m_copies.size()));
        const std::uint64_t key = copies[color.firstCopy] >> 32;
        for (std::size_t copy = color.firstCopy; copy < copies.size() && copies[copy] >> 32 == key; ++copy)
        {
            m_copies.push_back(static_cast<std::uint32_t>(copies[copy]));
        }
    }
    m_copyStart.push_back(static_cast<std::uint32_t>(m_copies.size()));

    // A tree of one leaf would measure every colour anyway.
    m_measureAll = m_colors.size() <= leafSize || expectedSearches == 0 || m_colors.size() <= plainSearchWork / expectedSearches;
    if (m_measureAll)
    {
        return;
    }
    m_treeOrder.resize(m_colors.size());
    for (std::uint32_t rank = 0; rank < m_treeOrder.size(); ++rank)
    {
        m_treeOrder[rank] = rank;
    }
    m_tree.resize(1);
    BuildTree(0, 0, static_cast<std::uint32_t>(m_colors.size()));
    BuildCells();
}

inline int NearestColorIndex::Channel(const Common::Rgb& color, std::size_t axis)
{
    return axis == 0 ? color.m_r : (axis == 1 ? color.m_g : color.m_b);
}

inline NearestColorIndex::Box NearestColorIndex::PointBox(const Common::Rgb& color)
{
    return {{color.m_r, color.m_g, color.m_b}, {color.m_r, color.m_g, color.m_b}};
}

inline NearestColorIndex::Box NearestColorIndex::BlockBox(int block)
{
    const std::array<int, 3> low{block / (blocksPerChannel * blocksPerChannel) * blockSize,
                                 block / blocksPerChannel % blocksPerChannel * blockSize, block % blocksPerChannel * blockSize};
    return {low, {low[0] + blockSize - 1, low[1] + blockSize - 1, low[2] + blockSize - 1}};
}

inline NearestColorIndex::Box NearestColorIndex::CellBox(int cell)
{
    Box box = BlockBox(cell / cellsPerBlock);
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        const bool upper = (cell >> (2 - axis) & 1) != 0;
        box.low[axis] += upper ? cellSize : 0;
        box.high[axis] -= upper ? 0 : cellSize;
    }
    return box;
}

inline int NearestColorIndex::CellOf(const Common::Rgb& color)
{
    const int block =
        ((color.m_r / blockSize) * blocksPerChannel + color.m_g / blockSize) * blocksPerChannel + color.m_b / blockSize;
    return block * cellsPerBlock + (color.m_r / cellSize % 2) * 4 + (color.m_g / cellSize % 2) * 2 + color.m_b / cellSize % 2;
}

inline int NearestColorIndex::SquaredGap(const Box& a, const Box& b)
{
    int sum = 0;
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        const int gap = std::max({0, b.low[axis] - a.high[axis], a.low[axis] - b.high[axis]});
        sum += gap * gap;
    }
    return sum;
}

inline int NearestColorIndex::SquaredFarthest(const Common::Rgb& color, const Box& box)
{
    int sum = 0;
    for (std::size_t axis = 0; axis < 3; ++axis)
    {
        const int farthest = std::max(Channel(color, axis) - box.low[axis], box.high[axis] - Channel(color, axis));
        sum += farthest * farthest;
    }
    return sum;
}

// Splits the colours at the median of the box's longest side until a few remain in each leaf.
inline void NearestColorIndex::BuildTree(std::uint32_t node, std::uint32_t begin, std::uint32_t end)
{
    Box box = PointBox(m_colors[m_treeOrder[begin]]);
    for (std::uint32_t place = begin + 1; place < end; ++place)
    {
        const Common::Rgb& color = m_colors[m_treeOrder[place]];
        for (std::size_t axis = 0; axis < 3; ++axis)
        {
            box.low[axis] = std::min(box.low[axis], Channel(color, axis));
            box.high[axis] = std::max(box.high[axis], Channel(color, axis));
        }
    }
    m_tree[node] = {box, begin, end, 0};
    if (end - begin <= leafSize)
    {
        return;
    }
    std::size_t axis = 0;
    for (std::size_t other = 1; other < 3; ++other)
    {
        if (box.high[other] - box.low[other] > box.high[axis] - box.low[axis])
        {
            axis = other;
        }
    }
    const std::uint32_t middle = begin + (end - begin) / 2;
    std::nth_element(m_treeOrder.begin() + begin, m_treeOrder.begin() + middle, m_treeOrder.begin() + end,
                     [this, axis](std::uint32_t a, std::uint32_t b) {
                         return Channel(m_colors[a], axis) < Channel(m_colors[b], axis);
                     });
    // Both children first, so that they lie side by side.
    const auto firstChild = static_cast<std::uint32_t>(m_tree.size());
    m_tree[node].firstChild = firstChild;
    m_tree.resize(m_tree.size() + 2);
    BuildTree(firstChild, begin, middle);
    BuildTree(firstChild + 1, middle, end);
}

// No point of a box is farther from its nearest colour than from any one colour, so a colour that
// cannot come that close to the box is never nearest inside it. A block takes its colours from the
// tree, measured against the colour nearest its middle; each of its cells keeps those that can come
// closer than any one of them reaches.
inline void NearestColorIndex::BuildCells()
{
    // Collects the colours within a bound of a block, refusing more than a crowded block holds.
    struct BlockKeeper
    {
        int bound;
        std::vector<std::uint32_t>& ranks;

        int Bound() const { return bound; }
        bool Offer(std::uint32_t rank, int)
        {
            if (ranks.size() == maximumBlockCandidates)
            {
                return false;
            }
            ranks.push_back(rank);
            return true;
        }
    };

    std::vector<std::vector<Candidate>> blocks(blockCount);
    std::vector<std::array<std::uint32_t, cellsPerBlock>> counts(blockCount);
    std::vector<std::bitset<cellsPerBlock>> crowded(blockCount);
    // A block costs about as much as copying a pixel per colour its cells look at.
    const std::uint64_t blockCost = cellsPerBlock * std::min<std::uint64_t>(m_colors.size(), maximumBlockCandidates);
    Vyko::ForEachRow(0, blockCount, blockCost, [&](std::uint32_t block) {
        const Box blockBox = BlockBox(static_cast<int>(block));
        const Common::Rgb middle{static_cast<std::uint8_t>(blockBox.low[0] + cellSize),
                                 static_cast<std::uint8_t>(blockBox.low[1] + cellSize),
                                 static_cast<std::uint8_t>(blockBox.low[2] + cellSize)};
        Detail::FirstNearestKeeper nearMiddle;
        WalkTree(0, PointBox(middle), nearMiddle);
        std::vector<std::uint32_t> ranks;
        BlockKeeper keeper{SquaredFarthest(m_colors[nearMiddle.rank], blockBox), ranks};
        if (!WalkTree(0, blockBox, keeper))
        {
            crowded[block].set();
            return;
        }
        std::vector<Candidate>& candidates = blocks[block];
        // Each cell first keeps the block's colours that can come closer than any one of them
        // reaches, then lists them by how near they come.
        for (int cellInBlock = 0; cellInBlock < cellsPerBlock; ++cellInBlock)
        {
            const Box cell = CellBox(static_cast<int>(block) * cellsPerBlock + cellInBlock);
            const std::size_t cellStart = candidates.size();
            int bound = std::numeric_limits<int>::max();
            for (const std::uint32_t rank : ranks)
            {
                const int reach = SquaredGap(cell, PointBox(m_colors[rank]));
                if (reach <= bound)
                {
                    candidates.push_back({m_colors[rank], rank, reach});
                    bound = std::min(bound, SquaredFarthest(m_colors[rank], cell));
                }
            }
            candidates.erase(std::remove_if(candidates.begin() + static_cast<std::ptrdiff_t>(cellStart), candidates.end(),
                                            [bound](const Candidate& candidate) { return candidate.reach > bound; }),
                             candidates.end());
            if (candidates.size() - cellStart > maximumCandidates)
            {
                crowded[block].set(static_cast<std::size_t>(cellInBlock));
                candidates.resize(cellStart);
            }
            std::sort(candidates.begin() + static_cast<std::ptrdiff_t>(cellStart), candidates.end(),
                      [](const Candidate& a, const Candidate& b) {
                          return a.reach != b.reach ? a.reach < b.reach : a.rank < b.rank;
                      });
            counts[block][static_cast<std::size_t>(cellInBlock)] = static_cast<std::uint32_t>(candidates.size() - cellStart);
        }
    });

    std::size_t total = 0;
    for (const auto& block : blocks)
    {
        total += block.size();
    }
    m_candidates.reserve(total);
    m_cellStart.reserve(cellCount + 1);
    for (std::size_t block = 0; block < blocks.size(); ++block)
    {
        auto start = static_cast<std::uint32_t>(m_candidates.size());
        for (std::size_t cellInBlock = 0; cellInBlock < cellsPerBlock; ++cellInBlock)
        {
            m_crowded[block * cellsPerBlock + cellInBlock] = crowded[block][cellInBlock];
            m_cellStart.push_back(start);
            start += counts[block][cellInBlock];
        }
        m_candidates.insert(m_candidates.end(), blocks[block].begin(), blocks[block].end());
    }
    m_cellStart.push_back(static_cast<std::uint32_t>(m_candidates.size()));
}

template <class Keeper>
bool NearestColorIndex::WalkTree(std::uint32_t node, const Box& region, Keeper& keeper) const
{
    const TreeNode& here = m_tree[node];
    if (here.firstChild == 0)
    {
        for (std::uint32_t place = here.begin; place < here.end; ++place)
        {
            const std::uint32_t rank = m_treeOrder[place];
            const int distance = SquaredGap(region, PointBox(m_colors[rank]));
            if (distance <= keeper.Bound() && !keeper.Offer(rank, distance))
            {
                return false;
            }
        }
        return true;
    }
    std::uint32_t nearer = here.firstChild;
    std::uint32_t farther = here.firstChild + 1;
    int nearerGap = SquaredGap(region, m_tree[nearer].box);
    int fartherGap = SquaredGap(region, m_tree[farther].box);
    if (fartherGap < nearerGap)
    {
        std::swap(nearer, farther);
        std::swap(nearerGap, fartherGap);
    }
    if (nearerGap <= keeper.Bound() && !WalkTree(nearer, region, keeper))
    {
        return false;
    }
    // The bound may have shrunk while the nearer side was walked.
    return fartherGap > keeper.Bound() || WalkTree(farther, region, keeper);
}

template <class Keeper>
void NearestColorIndex::Search(const Common::Rgb& color, Keeper& keeper) const
{
    if (m_measureAll)
    {
        for (std::uint32_t rank = 0; rank < m_colors.size(); ++rank)
        {
            keeper.Offer(rank, Detail::SquaredDistance(m_colors[rank], color));
        }
        return;
    }
    const int cell = CellOf(color);
    if (m_crowded[static_cast<std::size_t>(cell)])
    {
        WalkTree(0, PointBox(color), keeper);
        return;
    }
    // A candidate whose reach exceeds the best distance cannot come closer, nor can any after it.
    for (std::uint32_t index = m_cellStart[static_cast<std::size_t>(cell)];
         index < m_cellStart[static_cast<std::size_t>(cell) + 1] && m_candidates[index].reach <= keeper.Bound(); ++index)
    {
        keeper.Offer(m_candidates[index].rank, Detail::SquaredDistance(m_candidates[index].color, color));
    }
}

inline std::vector<Common::Rgb> NearestColorIndex::FindNearest(const Common::Rgb& color) const
{
    Detail::AllNearestKeeper keeper;
    Search(color, keeper);
    // Each nearest colour once for every copy the input held, copies of one red in input order.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> copies;
    for (const std::uint32_t rank : keeper.ranks)
    {
        for (std::uint32_t copy = m_copyStart[rank]; copy < m_copyStart[rank + 1]; ++copy)
        {
            copies.emplace_back(std::uint64_t{m_colors[rank].m_r} << 32 | m_copies[copy], rank);
        }
    }
    std::sort(copies.begin(), copies.end());
    std::vector<Common::Rgb> nearest;
    nearest.reserve(copies.size());
    for (const auto& copy : copies)
    {
        nearest.push_back(m_colors[copy.second]);
    }
    return nearest;
}

inline const Common::Rgb* NearestColorIndex::FindFirstNearest(const Common::Rgb& color) const
{
    Detail::FirstNearestKeeper keeper;
    Search(color, keeper);
    return m_colors.empty() ? nullptr : &m_colors[keeper.rank];
}
} // namespace Tools
