#pragma once
// One axis of a spatial index: buckets of items by the cells of the axis they cover. Items are
// held by value and compared with < (a pointer by its address) and hashed with std::hash; the
// index owns nothing they point to. Reads sort buckets lazily, so even a query through a const
// index changes it: one thread at a time, and a result by reference lasts until the next change.
// Coordinates are finite, and their cells (coordinate / cell size) within 64-bit integers.
#include <blueprint/LazilySortedList.h>
#include <blueprint/SortedRuns.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Model
{
template <class Item>
class AxisIndex
{
public:
    // cellSize is above 0.
    explicit AxisIndex(float cellSize = 1.0f) : m_cellSize(cellSize) {}

    float CellSize() const { return m_cellSize; }

    // Enters the item in every cell from the one holding lo to the last one before hi: with cell
    // size 1, [2.0, 4.0) enters cells 2 and 3 and [2.0, 4.5) cells 2, 3 and 4. A known item is
    // taken out of its old cells first. An empty extent still enters the cell holding lo.
    void Insert(const Item& item, float lo, float hi)
    {
        Remove(item);
        const Cell first = CellOf(lo);
        const Cell bound = CellOf(hi);
        const Cell last = hi > StartOf(bound) ? bound : std::max(bound - 1, first);
        for (Cell cell = first; cell <= last; ++cell)
        {
            m_buckets[cell].Append(item);
        }
        m_itemCells.insert_or_assign(item, Cells{first, last});
    }

    // Out of every cell it was entered in, then forgotten; an unknown item changes nothing.
    void Remove(const Item& item)
    {
        const auto found = m_itemCells.find(item);
        if (found == m_itemCells.end())
        {
            return;
        }
        for (Cell cell = found->second.m_first; cell <= found->second.m_last; ++cell)
        {
            m_buckets[cell].Remove(item);
        }
        m_itemCells.erase(found);
    }

    // The items of the cell holding x, ascending; empty when no item was ever entered there.
    std::span<const Item> ItemsAt(float x) const
    {
        const auto found = m_buckets.find(CellOf(x));
        if (found == m_buckets.end())
        {
            return {};
        }
        return found->second.Sorted();
    }

    // The items of the cells holding lo, lo + cell size, lo + 2 × cell size, ... below hi, each
    // once, ascending.
    std::vector<Item> Collect(float lo, float hi) const { return SortedRuns::MergeUnique<Item>(BucketsBetween(lo, hi)); }

    // The buckets Collect unites, each ascending, in cell order; empty ones are left out.
    std::vector<std::span<const Item>> BucketsBetween(float lo, float hi) const
    {
        std::vector<std::span<const Item>> runs;
        std::optional<Cell> previous;
        for (std::int64_t step = 0;; ++step)
        {
            const float x = lo + static_cast<float>(step) * m_cellSize;
            if (!(x < hi))
            {
                break;
            }
            // Far from zero a step can fall below the float spacing and land in the cell just
            // asked.
            const Cell cell = CellOf(x);
            if (cell == previous)
            {
                continue;
            }
            previous = cell;
            if (const auto found = m_buckets.find(cell); found != m_buckets.end() && !found->second.Empty())
            {
                runs.push_back(found->second.Sorted());
            }
        }
        return runs;
    }

private:
    using Cell = std::int64_t;
    // The cells an item was entered in, both ends included; entries are always one run of cells.
    struct Cells
    {
        Cell m_first;
        Cell m_last;
    };

    Cell CellOf(float x) const { return static_cast<Cell>(std::floor(x / m_cellSize)); }
    float StartOf(Cell cell) const { return static_cast<float>(cell) * m_cellSize; }

    float m_cellSize;
    // Buckets are made on first use and kept when they empty out.
    mutable std::unordered_map<Cell, LazilySortedList<Item>> m_buckets;
    std::unordered_map<Item, Cells> m_itemCells;
};
} // namespace Model
