#pragma once
// Which items cover a cell or touch a box, without scanning them all: one bucket index per axis,
// whose answers are intersected. A model indexes its bricks with it and the editor queries it.
// Items are held by value, compared with < and hashed with std::hash, and owned elsewhere. One
// thread at a time.
#include <blueprint/AxisBuckets.h>
#include <blueprint/SortedRuns.h>
#include <common/AlignedBox.h>
#include <common/Coordinates.h>
#include <common/FlatMap.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Model
{
class IBrick;

template <class Item>
class BasicSpatialIndex
{
public:
    using Cell = Vyko::three_dimensional_coordinate<unsigned short>;
    // Per axis a low (m_min) and a high (m_max) end; an item is entered for the cells from the one
    // holding the low end to the last one before the high end, and a query asks the same cells.
    using Box = Common::AlignedBox<float>;
    using Point = Vyko::three_dimensional_coordinate<float>;

    explicit BasicSpatialIndex(float cellSize = 1.0f) : BasicSpatialIndex(cellSize, cellSize, cellSize) {}
    // A bucket span of its own per axis, each above 0.
    BasicSpatialIndex(float cellSizeX, float cellSizeY, float cellSizeZ) : m_x(cellSizeX), m_y(cellSizeY), m_z(cellSizeZ) {}

    // Per axis, the span of a bucket.
    Point CellSizes() const { return {m_x.CellSize(), m_y.CellSize(), m_z.CellSize()}; }

    // A known item is moved.
    void Insert(const Item& item, const Box& box)
    {
        const Entered cells{m_x.Span(box.m_min.m_x, box.m_max.m_x), m_y.Span(box.m_min.m_y, box.m_max.m_y),
                            m_z.Span(box.m_min.m_z, box.m_max.m_z)};
        // One record of the cells for all three axes, found once whether the item is new or moves.
        auto [known, added] = m_items.TryEmplace(item, cells);
        if (!added)
        {
            Leave(item, known);
            known = cells;
        }
        m_x.Enter(item, cells[0]);
        m_y.Enter(item, cells[1]);
        m_z.Enter(item, cells[2]);
    }

    // An unknown item changes nothing.
    void Remove(const Item& item)
    {
        const Entered* found = m_items.Find(item);
        if (found == nullptr)
        {
            return;
        }
        Leave(item, *found);
        m_items.Erase(item);
    }

    // Remove for many items at once, cheaper than one by one when they share buckets.
    void RemoveAll(std::span<const Item> items)
    {
        if (items.size() == 1)
        {
            Remove(items.front());
            return;
        }
        if (2 * items.size() >= m_items.Size())
        {
            KeepAllBut(items);
            return;
        }
        std::array<std::vector<std::pair<Item, Cells>>, 3> leaving;
        for (auto& axis : leaving)
        {
            axis.reserve(items.size());
        }
        for (const Item& item : items)
        {
            const Entered* found = m_items.Find(item);
            if (found == nullptr)
            {
                continue;
            }
            for (std::size_t axis = 0; axis < 3; ++axis)
            {
                leaving[axis].emplace_back(item, (*found)[axis]);
            }
            m_items.Erase(item);
        }
        m_x.LeaveAll(leaving[0]);
        m_y.LeaveAll(leaving[1]);
        m_z.LeaveAll(leaving[2]);
    }

    // The first and last cells the item was entered in, per axis; nothing for an unknown item.
    std::optional<Common::AlignedBox<std::int64_t>> CellsOf(const Item& item) const
    {
        const Entered* found = m_items.Find(item);
        if (found == nullptr)
        {
            return std::nullopt;
        }
        const auto& [x, y, z] = *found;
        return Common::AlignedBox<std::int64_t>{{x.m_low, y.m_low, z.m_low}, {x.m_high, y.m_high, z.m_high}};
    }

    // The items covering the cell, ascending.
    std::vector<Item> QueryCell(const Cell& cell) const
    {
        return QueryPoint({static_cast<float>(cell.m_x), static_cast<float>(cell.m_y), static_cast<float>(cell.m_z)});
    }

    // The items entered in the cell holding the point, ascending: on each axis the bucket that
    // starts at floor(coordinate / cell size) × cell size.
    std::vector<Item> QueryPoint(const Point& point) const
    {
        return SortedRuns::Intersect<Item, 3>({m_y.UnionAt(point.m_y), m_x.UnionAt(point.m_x), m_z.UnionAt(point.m_z)});
    }

    // The items entered in any cell the box covers, ascending.
    std::vector<Item> QueryBox(const Box& box) const
    {
        return SortedRuns::Intersect<Item, 3>({m_y.UnionBetween(box.m_min.m_y, box.m_max.m_y),
                                               m_x.UnionBetween(box.m_min.m_x, box.m_max.m_x),
                                               m_z.UnionBetween(box.m_min.m_z, box.m_max.m_z)});
    }

private:
    using Cells = typename AxisBuckets<Item>::Cells;
    // x, y, z.
    using Entered = std::array<Cells, 3>;

    // Most items leave: the buckets are emptied and the few that stay entered again, in
    // ascending order so that each one is appended, which costs less than taking each leaving
    // item out of its buckets.
    void KeepAllBut(std::span<const Item> items)
    {
        // Both sides sorted, the few that stay are found in one walk. The leaving items mostly come
        // sorted already (a selection, a box query), which one look tells.
        std::vector<Item> leaving(items.begin(), items.end());
        if (!std::is_sorted(leaving.begin(), leaving.end()))
        {
            std::sort(leaving.begin(), leaving.end());
        }
        std::vector<Item> held;
        held.reserve(m_items.Size());
        m_items.ForEach([&](const Item& item, const Entered&) { held.push_back(item); });
        std::sort(held.begin(), held.end());
        std::vector<Item> kept;
        std::set_difference(held.begin(), held.end(), leaving.begin(), leaving.end(), std::back_inserter(kept));
        std::vector<std::pair<Item, Entered>> staying;
        staying.reserve(kept.size());
        for (const Item& item : kept)
        {
            staying.emplace_back(item, *m_items.Find(item));
        }
        m_items.Clear();
        m_x.Clear();
        m_y.Clear();
        m_z.Clear();
        for (const auto& [item, cells] : staying)
        {
            m_items.Set(item, cells);
            m_x.Enter(item, cells[0]);
            m_y.Enter(item, cells[1]);
            m_z.Enter(item, cells[2]);
        }
    }

    void Leave(const Item& item, const Entered& cells)
    {
        m_x.Leave(item, cells[0]);
        m_y.Leave(item, cells[1]);
        m_z.Leave(item, cells[2]);
    }

    AxisBuckets<Item> m_x;
    AxisBuckets<Item> m_y;
    AxisBuckets<Item> m_z;
    Common::FlatMap<Item, Entered> m_items;
};

// The form a model keeps over its bricks, which it owns.
using SpatialIndex = BasicSpatialIndex<IBrick*>;
} // namespace Model
