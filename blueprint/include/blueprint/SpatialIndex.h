#pragma once
// Which items cover a cell or touch a box, without scanning them all: one bucket index per axis,
// whose answers are intersected. A model indexes its bricks with it and the editor queries it.
// Items are held by value and owned elsewhere; queries sort buckets lazily, so even a query
// through a const index changes it: one thread at a time.
#include <blueprint/AxisIndex.h>
#include <blueprint/SortedRuns.h>
#include <common/AlignedBox.h>
#include <common/Coordinates.h>

#include <span>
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

    explicit BasicSpatialIndex(float cellSize = 1.0f) : m_x(cellSize), m_y(cellSize), m_z(cellSize) {}

    // A known item is moved.
    void Insert(const Item& item, const Box& box)
    {
        m_x.Insert(item, box.m_min.m_x, box.m_max.m_x);
        m_y.Insert(item, box.m_min.m_y, box.m_max.m_y);
        m_z.Insert(item, box.m_min.m_z, box.m_max.m_z);
    }

    void Remove(const Item& item)
    {
        m_x.Remove(item);
        m_y.Remove(item);
        m_z.Remove(item);
    }

    // The items covering the cell, ascending.
    std::vector<Item> QueryCell(const Cell& cell) const
    {
        return SortedRuns::IntersectUnions<Item, 3>(
            {Runs{m_y.ItemsAt(cell.m_y)}, Runs{m_x.ItemsAt(cell.m_x)}, Runs{m_z.ItemsAt(cell.m_z)}});
    }

    // The items entered in any cell the box covers, ascending.
    std::vector<Item> QueryBox(const Box& box) const
    {
        return SortedRuns::IntersectUnions<Item, 3>({m_y.BucketsBetween(box.m_min.m_y, box.m_max.m_y),
                                                     m_x.BucketsBetween(box.m_min.m_x, box.m_max.m_x),
                                                     m_z.BucketsBetween(box.m_min.m_z, box.m_max.m_z)});
    }

private:
    using Runs = std::vector<std::span<const Item>>;

    AxisIndex<Item> m_x;
    AxisIndex<Item> m_y;
    AxisIndex<Item> m_z;
};

// The form a model keeps over its bricks, which it owns.
using SpatialIndex = BasicSpatialIndex<IBrick*>;
} // namespace Model
