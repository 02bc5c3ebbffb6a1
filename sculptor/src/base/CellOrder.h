#pragma once
// Orders for cells and cell boxes, so that sets and maps of them walk the model the same way on
// every run.
#include <common/AlignedBox.h>
#include <common/Coordinates.h>

#include <tuple>

namespace Editor
{
// Cells ordered by x, then y, then z.
struct CellOrder
{
    template <class T>
    bool operator()(const Vyko::three_dimensional_coordinate<T>& a, const Vyko::three_dimensional_coordinate<T>& b) const
    {
        return std::tie(a.m_x, a.m_y, a.m_z) < std::tie(b.m_x, b.m_y, b.m_z);
    }
};

// Boxes ordered by their minimum corner, then their maximum corner, each by CellOrder.
struct BoxOrder
{
    bool operator()(const Common::AlignedBox<int>& a, const Common::AlignedBox<int>& b) const
    {
        return std::tie(a.m_min.m_x, a.m_min.m_y, a.m_min.m_z, a.m_max.m_x, a.m_max.m_y, a.m_max.m_z) <
               std::tie(b.m_min.m_x, b.m_min.m_y, b.m_min.m_z, b.m_max.m_x, b.m_max.m_y, b.m_max.m_z);
    }
};
} // namespace Editor
