#pragma once
// The buckets of one axis: items by the cells of the axis they cover, without a record of which
// cells each item covers (its owner keeps that: AxisIndex for one axis, the spatial index for
// three). Items are held by value and compared with < (a pointer by its address); nothing they
// point to is owned. Reads sort buckets lazily, so even a query through a const object changes
// it: one thread at a time, and a result by reference lasts until the next change. Coordinates
// are finite, and their cells (coordinate / cell size) within 64-bit integers.
#include <blueprint/LazilySortedList.h>
#include <blueprint/SortedRuns.h>
#include <common/AlignedBox.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Model
{
template <class Item>
class AxisBuckets
{
public:
    using Cell = std::int64_t;
    // The first and the last cell of a run.
    using Cells = Common::Interval<Cell>;

    // cellSize is above 0.
    explicit AxisBuckets(float cellSize = 1.0f) : m_cellSize(cellSize) {}

    float CellSize() const { return m_cellSize; }

    // The cells from the one holding lo to the last one before hi: with cell size 1, [2.0, 4.0)
    // gives cells 2 and 3 and [2.0, 4.5) cells 2, 3 and 4. An empty extent still gives the cell
    // holding lo.
    Cells Span(float lo, float hi) const
    {
        const Cell first = CellOf(lo);
        const Cell bound = CellOf(hi);
        return {first, hi > StartOf(bound) ? bound : std::max(bound - 1, first)};
    }

    void Enter(const Item& item, const Cells& cells)
    {
        for (Cell cell = cells.m_low; cell <= cells.m_high; ++cell)
        {
            m_buckets[cell].Append(item);
        }
    }

    void Leave(const Item& item, const Cells& cells)
    {
        for (Cell cell = cells.m_low; cell <= cells.m_high; ++cell)
        {
            m_buckets[cell].Remove(item);
        }
    }

    // Leave for many items at once: each bucket they leave is compacted once, however many of
    // them it loses.
    void LeaveAll(std::span<const std::pair<Item, Cells>> items)
    {
        std::unordered_map<Cell, std::vector<Item>> leaving;
        for (const auto& [item, cells] : items)
        {
            for (Cell cell = cells.m_low; cell <= cells.m_high; ++cell)
            {
                leaving[cell].push_back(item);
            }
        }
        for (auto& [cell, gone] : leaving)
        {
            std::sort(gone.begin(), gone.end());
            m_buckets[cell].RemoveSorted(gone);
        }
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
    Cell CellOf(float x) const { return static_cast<Cell>(std::floor(x / m_cellSize)); }
    float StartOf(Cell cell) const { return static_cast<float>(cell) * m_cellSize; }

    float m_cellSize;
    // Buckets are made on first use and kept when they empty out.
    mutable std::unordered_map<Cell, LazilySortedList<Item>> m_buckets;
};
} // namespace Model
