#pragma once
// Which brick covers a cell and which bricks meet a box: the model's own look-ups. The spatial
// index answers a cell by intersecting whole cross-sections of the model (about 30,000 steps in
// a full 100 × 100 × 100 model), far too slow for placing and testing a million bricks, so the
// model keeps this beside it.
//
// Bricks are filed by their minimum corner in grids of blocks. Each axis of a brick has an
// extent class, the extent rounded up to a power of two, and the bricks of one class triple share
// a grid whose blocks have those sides. A brick thus costs one entry whatever its volume, and a
// cell is found by probing at most two blocks per axis in each class that holds bricks. Blocks
// stay small because bricks never overlap: along an axis of class k ≥ 1 every brick is longer
// than half the block side, so each one covers one of four evenly spaced points, and a block
// holds at most 4 × 4 × 4 bricks.
//
// Entries keep the box they were filed with, so the model can take out a brick whose own box
// has changed since. Main thread only.
#include "BlockTable.h"

#include <blueprint/Brick.h>
#include <blueprint/BrickKind.h>

#include <common/AlignedBox.h>
#include <common/Coordinates.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Model
{
class CellOccupancy
{
public:
    using Box = Common::AlignedBox<int>;
    using Cell = Vyko::three_dimensional_coordinate<int>;

    struct Entry
    {
        IBrick* m_brick = nullptr;
        Box m_box;
        // Only cubes enclose their neighbours.
        bool m_cube = false;
        // The owner's number for the brick, below 2^48: the model's place in its brick list.
        std::uint64_t m_order = 0;
    };

    // Boxes start at 0 to 65535 and are at most 256 cells long on every axis (16-bit positions,
    // 8-bit sizes).
    void Insert(const Entry& entry);
    // Takes out the entry of that brick filed with that box; anything else changes nothing.
    void Remove(IBrick* brick, const Box& box);
    // The entry whose box holds the cell.
    std::optional<Entry> Find(const Cell& cell) const;

    // Calls visit(entry) for every entry whose box meets the box, each once, until visit returns
    // false. False when visit stopped the walk.
    template <class Visit>
    bool ForEachTouching(const Box& box, Visit&& visit) const
    {
        for (const Grid& grid : m_grids)
        {
            if (!grid.ForEachTouching(box, visit))
            {
                return false;
            }
        }
        return true;
    }

private:
    using Shifts = std::array<int, 3>;

    // An entry as a grid files it, in 24 bytes: the table is touched at every look-up and its
    // size is what a million bricks cost.
    struct Filed
    {
        explicit Filed(const Entry& entry)
            : m_brick(entry.m_brick), m_orderLow(static_cast<std::uint32_t>(entry.m_order)),
              m_min{static_cast<std::uint16_t>(entry.m_box.m_min.m_x), static_cast<std::uint16_t>(entry.m_box.m_min.m_y),
                    static_cast<std::uint16_t>(entry.m_box.m_min.m_z)},
              m_orderHigh(static_cast<std::uint16_t>(entry.m_order >> 32)),
              m_last{static_cast<std::uint8_t>(entry.m_box.m_max.m_x - entry.m_box.m_min.m_x),
                     static_cast<std::uint8_t>(entry.m_box.m_max.m_y - entry.m_box.m_min.m_y),
                     static_cast<std::uint8_t>(entry.m_box.m_max.m_z - entry.m_box.m_min.m_z)},
              m_cube(entry.m_cube)
        {
        }
        Filed() = default;

        Entry Unpacked() const
        {
            return {m_brick,
                    {{m_min[0], m_min[1], m_min[2]}, {m_min[0] + m_last[0], m_min[1] + m_last[1], m_min[2] + m_last[2]}},
                    m_cube,
                    std::uint64_t{m_orderHigh} << 32 | m_orderLow};
        }

        IBrick* m_brick = nullptr;
        std::uint32_t m_orderLow = 0;
        std::uint16_t m_min[3]{};
        std::uint16_t m_orderHigh = 0;
        // The box's extent less 1 per axis.
        std::uint8_t m_last[3]{};
        bool m_cube = false;
    };
    static_assert(sizeof(Filed) == 24);

    struct Grid
    {
        static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z)
        {
            return static_cast<std::uint64_t>(x) | static_cast<std::uint64_t>(y) << 21 | static_cast<std::uint64_t>(z) << 42;
        }

        std::uint64_t KeyOf(const Box& box) const
        {
            return Key(box.m_min.m_x >> m_shifts[0], box.m_min.m_y >> m_shifts[1], box.m_min.m_z >> m_shifts[2]);
        }

        template <class Visit>
        bool ForEachTouching(const Box& box, Visit& visit) const
        {
            // A brick meeting the box starts at most one block side before the box's low end.
            std::array<std::int64_t, 3> first{};
            std::array<std::int64_t, 3> last{};
            const int lows[3] = {box.m_min.m_x, box.m_min.m_y, box.m_min.m_z};
            const int highs[3] = {box.m_max.m_x, box.m_max.m_y, box.m_max.m_z};
            for (int axis = 0; axis < 3; ++axis)
            {
                if (highs[axis] < 0 || highs[axis] < lows[axis])
                {
                    return true;
                }
                const std::int64_t side = std::int64_t{1} << m_shifts[axis];
                first[axis] = std::max<std::int64_t>(lows[axis] - side + 1, 0) >> m_shifts[axis];
                last[axis] = std::int64_t{highs[axis]} >> m_shifts[axis];
            }
            // A wide box over a grid of few bricks: reading them all costs less than probing.
            const std::int64_t blocks = (last[0] - first[0] + 1) * (last[1] - first[1] + 1) * (last[2] - first[2] + 1);
            const auto visitMeeting = [&box, &visit](const Filed& filed) {
                const Entry entry = filed.Unpacked();
                return !Meets(entry.m_box, box) || visit(entry);
            };
            if (static_cast<std::uint64_t>(blocks) > m_blocks.Size())
            {
                return m_blocks.ForEachValue(visitMeeting);
            }
            for (std::int64_t z = first[2]; z <= last[2]; ++z)
            {
                for (std::int64_t y = first[1]; y <= last[1]; ++y)
                {
                    for (std::int64_t x = first[0]; x <= last[0]; ++x)
                    {
                        if (!m_blocks.ForEach(Key(x, y, z), visitMeeting))
                        {
                            return false;
                        }
                    }
                }
            }
            return true;
        }

        Shifts m_shifts{};
        BlockTable<Filed> m_blocks;
    };

    static bool Meets(const Box& a, const Box& b)
    {
        return a.m_min.m_x <= b.m_max.m_x && b.m_min.m_x <= a.m_max.m_x && a.m_min.m_y <= b.m_max.m_y &&
               b.m_min.m_y <= a.m_max.m_y && a.m_min.m_z <= b.m_max.m_z && b.m_min.m_z <= a.m_max.m_z;
    }
    static Shifts ShiftsOf(const Box& box);
    Grid* GridOf(const Shifts& shifts);

    // Only classes that hold bricks, so a look-up probes no empty grid.
    std::vector<Grid> m_grids;
    // The table of the last grid to empty, every slot free, for the next grid to start with: a
    // class emptied at once (a large erase) is mostly filled again soon (its undo), and would
    // otherwise grow a table step by step again, rehashing it at each step.
    BlockTable<Filed> m_spareBlocks;
};
} // namespace Model
