#pragma once
// The buckets of one axis: items by the cells of the axis they cover, without a record of which
// cells each item covers (its owner keeps that: AxisIndex for one axis, the spatial index for
// three). Items are held by value and compared with < (a pointer by its address); nothing they
// point to is owned. Each bucket keeps its items in order as they arrive, so reads change nothing;
// a result that refers to buckets lasts until the next change. One thread at a time.
#include <blueprint/SortedList.h>
#include <blueprint/SortedRuns.h>
#include <common/AlignedBox.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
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

    // A copy orders its own buckets: the other's ordered view would have it read the other's.
    AxisBuckets(const AxisBuckets& other) : m_cellSize(other.m_cellSize), m_buckets(other.m_buckets), m_filled(other.m_filled)
    {
        for (const auto& [cell, bucket] : m_buckets)
        {
            m_ordered.emplace(cell, &bucket);
        }
    }
    AxisBuckets& operator=(const AxisBuckets& other)
    {
        AxisBuckets copy(other);
        return *this = std::move(copy);
    }
    // A move keeps the buckets where they are, and so the ordered view.
    AxisBuckets(AxisBuckets&&) noexcept = default;
    AxisBuckets& operator=(AxisBuckets&&) noexcept = default;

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
            SortedList<Item>& bucket = BucketAt(cell);
            m_filled += bucket.Empty() ? 1 : 0;
            bucket.Insert(item);
        }
    }

    void Leave(const Item& item, const Cells& cells)
    {
        for (Cell cell = cells.m_low; cell <= cells.m_high; ++cell)
        {
            if (const auto found = m_buckets.find(cell); found != m_buckets.end() && !found->second.Empty())
            {
                found->second.Remove(item);
                m_filled -= found->second.Empty() ? 1 : 0;
            }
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
            if (const auto found = m_buckets.find(cell); found != m_buckets.end() && !found->second.Empty())
            {
                std::sort(gone.begin(), gone.end());
                found->second.RemoveSorted(gone);
                m_filled -= found->second.Empty() ? 1 : 0;
            }
        }
    }

    // Every item leaves; the buckets stay for the items entered next.
    void Clear()
    {
        for (auto& [cell, bucket] : m_buckets)
        {
            bucket.Clear();
        }
        m_filled = 0;
    }

    // The items of the cell holding x, ascending; empty when no item was ever entered there.
    std::vector<Item> ItemsAt(float x) const
    {
        const auto found = m_buckets.find(CellOf(x));
        return found == m_buckets.end() ? std::vector<Item>{} : found->second.Values();
    }

    // The items of the cells holding lo, lo + cell size, lo + 2 × cell size, ... below hi, each
    // once, ascending.
    std::vector<Item> Collect(float lo, float hi) const
    {
        return SortedRuns::MergeUnique(SortedRuns::Chained(UnionBetween(lo, hi).m_buckets));
    }

    // The bucket of the cell holding x, for a query.
    SortedRuns::Union<Item> UnionAt(float x) const
    {
        SortedRuns::Union<Item> bucket;
        if (const auto found = m_buckets.find(CellOf(x)); found != m_buckets.end() && !found->second.Empty())
        {
            bucket.m_buckets.push_back(&found->second);
            bucket.m_total = found->second.Size();
        }
        bucket.m_whole = bucket.m_buckets.size() == m_filled;
        return bucket;
    }

    // The buckets Collect unites, for a query. Only buckets that exist are visited, so a range
    // far beyond the items costs nothing.
    SortedRuns::Union<Item> UnionBetween(float lo, float hi) const
    {
        SortedRuns::Union<Item> buckets;
        if (hi > lo)
        {
            // Each step of one cell size from lo reaches the next cell.
            const Cell first = CellOf(lo);
            const double steps = std::ceil((double{hi} - double{lo}) / double{m_cellSize});
            constexpr Cell largest = std::numeric_limits<Cell>::max();
            Cell last = largest;
            if (steps < static_cast<double>(largest) && __builtin_add_overflow(first, static_cast<Cell>(steps) - 1, &last))
            {
                last = largest;
            }
            for (auto cell = m_ordered.lower_bound(first); cell != m_ordered.end() && cell->first <= last; ++cell)
            {
                if (!cell->second->Empty())
                {
                    buckets.m_buckets.push_back(cell->second);
                    buckets.m_total += cell->second->Size();
                }
            }
        }
        buckets.m_whole = buckets.m_buckets.size() == m_filled;
        return buckets;
    }

private:
    // Cells beyond what 64 bits count stand at the ends of the range, a NaN at its start.
    Cell CellOf(float x) const
    {
        const float cell = std::floor(x / m_cellSize);
        constexpr float bound = 9223372036854775808.0f; // 2^63
        if (!(cell > -bound))
        {
            return std::numeric_limits<Cell>::min();
        }
        return cell < bound ? static_cast<Cell>(cell) : std::numeric_limits<Cell>::max();
    }
    float StartOf(Cell cell) const { return static_cast<float>(cell) * m_cellSize; }

    // Buckets are made on first use and kept when they empty out.
    SortedList<Item>& BucketAt(Cell cell)
    {
        const auto [bucket, made] = m_buckets.try_emplace(cell);
        if (made)
        {
            m_ordered.emplace(cell, &bucket->second);
        }
        return bucket->second;
    }

    float m_cellSize;
    std::unordered_map<Cell, SortedList<Item>> m_buckets;
    // Every bucket by its cell, for ranges of cells.
    std::map<Cell, const SortedList<Item>*> m_ordered;
    // Buckets that hold an item.
    std::size_t m_filled = 0;
};
} // namespace Model
