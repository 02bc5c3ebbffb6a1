#pragma once
// One axis of a spatial index on its own: buckets of items by the cells of the axis they cover,
// and which cells each item was entered in, so that it can be moved or taken out by itself.
// Items are held by value, compared with < (a pointer by its address) and hashed with std::hash;
// the index owns nothing they point to. One thread at a time.
#include <blueprint/AxisBuckets.h>
#include <common/AlignedBox.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Model
{
template <class Item>
class AxisIndex
{
public:
    using Cells = typename AxisBuckets<Item>::Cells;

    // cellSize is above 0.
    explicit AxisIndex(float cellSize = 1.0f) : m_buckets(cellSize) {}

    float CellSize() const { return m_buckets.CellSize(); }

    // Enters the item in every cell from the one holding lo to the last one before hi: with cell
    // size 1, [2.0, 4.0) enters cells 2 and 3 and [2.0, 4.5) cells 2, 3 and 4. A known item is
    // taken out of its old cells first. An empty extent still enters the cell holding lo.
    void Insert(const Item& item, float lo, float hi)
    {
        const Cells cells = m_buckets.Span(lo, hi);
        // One look-up whether the item is new or moves.
        const auto [known, added] = m_itemCells.try_emplace(item, cells);
        if (!added)
        {
            m_buckets.Leave(item, known->second);
            known->second = cells;
        }
        m_buckets.Enter(item, cells);
    }

    // Out of every cell it was entered in, then forgotten; an unknown item changes nothing.
    void Remove(const Item& item)
    {
        const auto found = m_itemCells.find(item);
        if (found == m_itemCells.end())
        {
            return;
        }
        m_buckets.Leave(item, found->second);
        m_itemCells.erase(found);
    }

    // Remove for many items at once: each bucket they leave is compacted once.
    void RemoveAll(std::span<const Item> items)
    {
        std::vector<std::pair<Item, Cells>> leaving;
        leaving.reserve(items.size());
        for (const Item& item : items)
        {
            if (const auto found = m_itemCells.find(item); found != m_itemCells.end())
            {
                leaving.emplace_back(item, found->second);
                m_itemCells.erase(found);
            }
        }
        m_buckets.LeaveAll(leaving);
    }

    // The first and last cell the item was entered in; nothing for an unknown item.
    std::optional<Cells> CellsOf(const Item& item) const
    {
        const auto found = m_itemCells.find(item);
        if (found == m_itemCells.end())
        {
            return std::nullopt;
        }
        return found->second;
    }

    // The items of the cell holding x, ascending; empty when no item was ever entered there.
    std::vector<Item> ItemsAt(float x) const { return m_buckets.ItemsAt(x); }

    // The items of the cells holding lo, lo + cell size, lo + 2 × cell size, ... below hi, each
    // once, ascending.
    std::vector<Item> Collect(float lo, float hi) const { return m_buckets.Collect(lo, hi); }

private:
    AxisBuckets<Item> m_buckets;
    std::unordered_map<Item, Cells> m_itemCells;
};
} // namespace Model
