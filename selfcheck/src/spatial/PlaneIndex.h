#pragma once
// Two axes of the model service's bucket index, x and y, asked together for the items at a
// point. Items are plain 64-bit numbers. One thread at a time.
#include <blueprint/AxisIndex.h>

#include <cstdint>
#include <vector>

namespace Selfcheck
{
using Item = std::uint64_t;

struct PlaneIndex
{
    explicit PlaneIndex(float cellSize) : m_x(cellSize), m_y(cellSize) {}

    void Insert(Item item, float minX, float maxX, float minY, float maxY)
    {
        m_x.Insert(item, minX, maxX);
        m_y.Insert(item, minY, maxY);
    }

    void Remove(Item item)
    {
        m_x.Remove(item);
        m_y.Remove(item);
    }

    Model::AxisIndex<Item> m_x;
    Model::AxisIndex<Item> m_y;
};

// The items in both the y bucket and the x bucket of the point, ascending. An empty y bucket
// answers at once, without asking x.
std::vector<Item> QueryPoint2(const PlaneIndex& index, float x, float y);
} // namespace Selfcheck
