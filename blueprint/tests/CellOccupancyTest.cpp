// The model's cell look-ups against a scan of every box, with bricks of every extent class from
// 1 to 255 cells side by side.
#include "CellOccupancy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
using Box = Model::CellOccupancy::Box;
using Cell = Model::CellOccupancy::Cell;
using Entry = Model::CellOccupancy::Entry;

// Boxes are inclusive on both ends, so two boxes that share even one face cell meet.
bool Meet(const Box& a, const Box& b)
{
    return a.m_min.m_x <= b.m_max.m_x && b.m_min.m_x <= a.m_max.m_x && a.m_min.m_y <= b.m_max.m_y &&
           b.m_min.m_y <= a.m_max.m_y && a.m_min.m_z <= b.m_max.m_z && b.m_min.m_z <= a.m_max.m_z;
}

class CellOccupancy : public ::testing::Test
{
protected:
    // Boxes that never overlap, their extents drawn per axis, in a space of 700 cells per side.
    void SetUp() override
    {
        // With corners up to 600 and extents up to 256, a box reaches at most 600+256-1 = 855 per
        // axis.
        const int extents[] = {1, 2, 3, 4, 5, 17, 128, 129, 255, 256};
        std::uniform_int_distribution<std::size_t> extent(0, std::size(extents) - 1);
        std::uniform_int_distribution<int> corner(0, 600);
        // A box is kept only if it meets no box already kept, so every cell lies in at most one
        // box; up to 3000 attempts stop once 300 boxes are kept.
        for (int attempt = 0; attempt < 3000 && m_boxes.size() < 300; ++attempt)
        {
            const Cell min{corner(m_random), corner(m_random), corner(m_random)};
            const Box box{min,
                          {min.m_x + extents[extent(m_random)] - 1, min.m_y + extents[extent(m_random)] - 1,
                           min.m_z + extents[extent(m_random)] - 1}};
            if (std::none_of(m_boxes.begin(), m_boxes.end(), [&](const Box& other) { return Meet(box, other); }))
            {
                m_boxes.push_back(box);
            }
        }
        // Sized once before any address is taken, so the addresses Brick returns stay valid and
        // distinct.
        m_bricks.resize(m_boxes.size());
        for (std::size_t index = 0; index < m_boxes.size(); ++index)
        {
            m_occupancy.Insert({Brick(index), m_boxes[index], true});
        }
    }

    // Stand-ins for brick addresses: the occupancy never follows them.
    Model::IBrick* Brick(std::size_t index) { return reinterpret_cast<Model::IBrick*>(&m_bricks[index]); }

    // Brute-force reference: every present box meeting the query, sorted by address so it compares
    // with the walk's results whatever their order.
    std::vector<Model::IBrick*> Scan(const Box& query)
    {
        std::vector<Model::IBrick*> found;
        for (std::size_t index = 0; index < m_boxes.size(); ++index)
        {
            if (m_present[index] && Meet(m_boxes[index], query))
            {
                found.push_back(Brick(index));
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    void ExpectLookUpsMatchTheScan()
    {
        // Cells from -3 to 860 fall below, inside and beyond every box, which ends at 855 at most.
        std::uniform_int_distribution<int> coordinate(-3, 860);
        // Small boxes make the look-up probe blocks; wide ones make it read whole grids.
        std::uniform_int_distribution<int> small(0, 6);
        std::uniform_int_distribution<int> wide(0, 300);
        for (int count = 0; count < 4000; ++count)
        {
            const Cell cell{coordinate(m_random), coordinate(m_random), coordinate(m_random)};
            const auto expected = Scan({cell, cell});
            const auto found = m_occupancy.Find(cell);
            // Boxes never overlap, so the scan finds at most one box holding the cell.
            ASSERT_EQ(found ? found->m_brick : nullptr, expected.empty() ? nullptr : expected.front())
                << cell.m_x << ", " << cell.m_y << ", " << cell.m_z;

            // Even rounds use small query boxes, odd rounds wide ones.
            auto& extent = count % 2 == 0 ? small : wide;
            const Box query{cell, {cell.m_x + extent(m_random), cell.m_y + extent(m_random), cell.m_z + extent(m_random)}};
            std::vector<Model::IBrick*> touching;
            m_occupancy.ForEachTouching(query, [&touching](const Entry& entry) {
                touching.push_back(entry.m_brick);
                // Returning true asks the walk to go on; the last test shows false stopping it.
                return true;
            });
            std::sort(touching.begin(), touching.end());
            ASSERT_EQ(touching, Scan(query)) << "from " << cell.m_x << ", " << cell.m_y << ", " << cell.m_z;
        }
    }

    // A fixed seed gives the same boxes and queries on every run.
    std::mt19937 m_random{5550123};
    std::vector<Box> m_boxes;
    std::vector<char> m_bricks;
    // One flag per possible box, the 300 the set-up can keep at most.
    std::vector<bool> m_present = std::vector<bool>(300, true);
    Model::CellOccupancy m_occupancy;
};

TEST_F(CellOccupancy, FindsTheBoxesHoldingACellOrMeetingABox)
{
    // The set-up must have kept enough boxes for the look-ups to be a real test.
    ASSERT_GT(m_boxes.size(), 150u);
    ExpectLookUpsMatchTheScan();
}

TEST_F(CellOccupancy, ForgetsRemovedBoxesAndIgnoresRemovalsOfOthers)
{
    // Every even-numbered box is removed and marked absent so that the scan skips it too.
    for (std::size_t index = 0; index < m_boxes.size(); index += 2)
    {
        m_occupancy.Remove(Brick(index), m_boxes[index]);
        m_present[index] = false;
    }
    // Neither a box it was not filed with nor one never filed changes anything.
    m_occupancy.Remove(Brick(1), m_boxes[3]);
    m_occupancy.Remove(Brick(1), {{1000, 1000, 1000}, {1000, 1000, 1000}});
    ExpectLookUpsMatchTheScan();
}

// Each emptied class leaves its table to the next class made, which must start it afresh.
TEST_F(CellOccupancy, EmptiedAndFilledAgainInTheOtherOrderFindsEveryBox)
{
    for (std::size_t index = 0; index < m_boxes.size(); ++index)
    {
        m_occupancy.Remove(Brick(index), m_boxes[index]);
    }
    // After removing everything, a cell of the first box holds nothing.
    EXPECT_FALSE(m_occupancy.Find(m_boxes.front().m_min));
    // Reinserts from the last box to the first, the reverse of the set-up.
    for (std::size_t index = m_boxes.size(); index-- > 0;)
    {
        m_occupancy.Insert({Brick(index), m_boxes[index], true});
    }
    ExpectLookUpsMatchTheScan();
}

TEST_F(CellOccupancy, StopsTheWalkWhenTheVisitSaysSo)
{
    int visits = 0;
    // The query box 0 to 900 covers every box, so the walk has more than three entries to visit
    // unless stopped.
    const bool completed = m_occupancy.ForEachTouching({{0, 0, 0}, {900, 900, 900}}, [&visits](const Entry&) {
        ++visits;
        return visits < 3;
    });
    // ForEachTouching reports false when a visit stopped it, and visits no entry after that.
    EXPECT_FALSE(completed);
    EXPECT_EQ(visits, 3);
}
} // namespace
