#include <blueprint/SpatialIndex.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace
{
using Index = Model::BasicSpatialIndex<std::uint64_t>;
using CellBox = Common::AlignedBox<int>;

// A box of cells as the index takes it: from its minimum to one past its maximum.
Index::Box Entered(const CellBox& box)
{
    return {{static_cast<float>(box.m_min.m_x), static_cast<float>(box.m_min.m_y), static_cast<float>(box.m_min.m_z)},
            {static_cast<float>(box.m_max.m_x + 1), static_cast<float>(box.m_max.m_y + 1),
             static_cast<float>(box.m_max.m_z + 1)}};
}

bool Overlap(const CellBox& a, const CellBox& b)
{
    const auto axis = [](int minA, int maxA, int minB, int maxB) { return minA <= maxB && minB <= maxA; };
    return axis(a.m_min.m_x, a.m_max.m_x, b.m_min.m_x, b.m_max.m_x) &&
           axis(a.m_min.m_y, a.m_max.m_y, b.m_min.m_y, b.m_max.m_y) &&
           axis(a.m_min.m_z, a.m_max.m_z, b.m_min.m_z, b.m_max.m_z);
}

class SpatialIndex : public ::testing::Test
{
protected:
    // Overlapping boxes of 1 to 5 cells per side in a 24-cell cube, under scattered item numbers
    // so that the buckets fill out of order; some items are moved and some removed afterwards.
    void SetUp() override
    {
        std::mt19937 random(2311642);
        std::uniform_int_distribution<int> corner(0, 19);
        std::uniform_int_distribution<int> extent(0, 4);
        std::uniform_int_distribution<std::uint64_t> number(1, 1'000'000'000);
        const auto randomBox = [&] {
            const Vyko::three_dimensional_coordinate<int> min{corner(random), corner(random), corner(random)};
            return CellBox{min, {min.m_x + extent(random), min.m_y + extent(random), min.m_z + extent(random)}};
        };
        for (int count = 0; count < 400; ++count)
        {
            const auto item = number(random);
            m_boxes[item] = randomBox();
            m_index.Insert(item, Entered(m_boxes[item]));
        }
        int turn = 0;
        for (auto entry = m_boxes.begin(); entry != m_boxes.end();)
        {
            switch (turn++ % 5)
            {
            case 0:
                m_index.Remove(entry->first);
                entry = m_boxes.erase(entry);
                continue;
            case 1:
                entry->second = randomBox();
                m_index.Insert(entry->first, Entered(entry->second));
                break;
            }
            ++entry;
        }
    }

    std::vector<std::uint64_t> Overlapping(const CellBox& query) const
    {
        std::vector<std::uint64_t> items;
        for (const auto& [item, box] : m_boxes)
        {
            if (Overlap(box, query))
            {
                items.push_back(item);
            }
        }
        return items;
    }

    Index m_index;
    std::map<std::uint64_t, CellBox> m_boxes;
};

TEST_F(SpatialIndex, QueryCellFindsExactlyTheBoxesHoldingTheCell)
{
    for (unsigned short x = 0; x < 26; ++x)
    {
        for (unsigned short y = 0; y < 26; ++y)
        {
            for (unsigned short z = 0; z < 26; ++z)
            {
                const CellBox cell{{x, y, z}, {x, y, z}};
                ASSERT_EQ(m_index.QueryCell({x, y, z}), Overlapping(cell)) << x << ", " << y << ", " << z;
            }
        }
    }
}

// Any point of a cell, its corner included and its far faces not, asks that cell.
TEST_F(SpatialIndex, QueryPointAnswersAsQueryCellOfTheCellHoldingThePoint)
{
    for (const float offset : {0.0f, 0.25f, 0.999f})
    {
        for (unsigned short x = 0; x < 26; ++x)
        {
            for (unsigned short y = 0; y < 26; ++y)
            {
                for (unsigned short z = 0; z < 26; ++z)
                {
                    const Index::Point point{x + offset, y + offset, z + offset};
                    ASSERT_EQ(m_index.QueryPoint(point), m_index.QueryCell({x, y, z}))
                        << point.m_x << ", " << point.m_y << ", " << point.m_z;
                }
            }
        }
    }
}

TEST_F(SpatialIndex, QueryBoxFindsExactlyTheBoxesIntersectingIt)
{
    std::mt19937 random(36987685);
    std::uniform_int_distribution<int> corner(-2, 25);
    std::uniform_int_distribution<int> extent(0, 7);
    for (int count = 0; count < 2000; ++count)
    {
        const Vyko::three_dimensional_coordinate<int> min{corner(random), corner(random), corner(random)};
        const CellBox query{min, {min.m_x + extent(random), min.m_y + extent(random), min.m_z + extent(random)}};
        ASSERT_EQ(m_index.QueryBox(Entered(query)), Overlapping(query))
            << "from " << min.m_x << ", " << min.m_y << ", " << min.m_z;
    }
}

TEST_F(SpatialIndex, RemovingManyAtOnceMatchesRemovingThemOneByOne)
{
    Index oneByOne = m_index;
    std::vector<std::uint64_t> removed{12345}; // never entered
    int turn = 0;
    for (auto entry = m_boxes.begin(); entry != m_boxes.end();)
    {
        if (turn++ % 3 == 0)
        {
            removed.push_back(entry->first);
            entry = m_boxes.erase(entry);
        }
        else
        {
            ++entry;
        }
    }

    m_index.RemoveAll(removed);
    for (const auto item : removed)
    {
        oneByOne.Remove(item);
    }

    for (int z = -1; z < 26; z += 3)
    {
        const CellBox slab{{-1, -1, z}, {26, 26, z + 2}};
        ASSERT_EQ(m_index.QueryBox(Entered(slab)), oneByOne.QueryBox(Entered(slab))) << "z from " << z;
        ASSERT_EQ(m_index.QueryBox(Entered(slab)), Overlapping(slab)) << "z from " << z;
    }
    for (const auto item : removed)
    {
        EXPECT_EQ(m_index.CellsOf(item), std::nullopt);
    }
    for (const auto& [item, box] : m_boxes)
    {
        EXPECT_EQ(m_index.CellsOf(item), (Common::AlignedBox<std::int64_t>{{box.m_min.m_x, box.m_min.m_y, box.m_min.m_z},
                                                                          {box.m_max.m_x, box.m_max.m_y, box.m_max.m_z}}));
    }
}

TEST(SpatialIndexOfPointers, OrdersItsAnswersByAddress)
{
    // Pointers into one array compare by their place in it, whatever order they were entered in.
    int items[4]{};
    Model::BasicSpatialIndex<int*> index;
    for (const int place : {2, 0, 3, 1})
    {
        index.Insert(&items[place], {{0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f}});
    }
    EXPECT_THAT(index.QueryCell({1, 0, 0}), ::testing::ElementsAre(&items[0], &items[1], &items[2], &items[3]));
    EXPECT_THAT(index.QueryCell({1, 1, 0}), ::testing::IsEmpty());
}

TEST(SpatialIndexOfPointers, QueryPointAnswersByAddressAndOnlyWhereEveryAxisHoldsTheItem)
{
    int items[4]{};
    int apart = 0;
    Model::BasicSpatialIndex<int*> index;
    for (const int place : {3, 1, 0, 2})
    {
        index.Insert(&items[place], {{0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f}});
    }
    // Shares the x and z buckets of (1.5, 0.5, 0.5) and stands alone on its y.
    index.Insert(&apart, {{1.0f, 3.0f, 0.0f}, {2.0f, 4.0f, 1.0f}});
    struct Case
    {
        Model::BasicSpatialIndex<int*>::Point point;
        std::vector<int*> items;
    };
    const Case cases[] = {
        {{1.5f, 0.5f, 0.5f}, {&items[0], &items[1], &items[2], &items[3]}},
        {{0.0f, 0.999f, 0.0f}, {&items[0], &items[1], &items[2], &items[3]}},
        {{1.5f, 3.5f, 0.5f}, {&apart}},
        {{1.5f, 2.5f, 0.5f}, {}},  // no item on y
        {{2.5f, 0.5f, 0.5f}, {}},  // no item on x
        {{1.5f, 0.5f, -0.5f}, {}}, // no item on z
        {{0.5f, 3.5f, 0.5f}, {}},  // items on every axis, none on all three
    };
    for (const auto& [point, expected] : cases)
    {
        EXPECT_EQ(index.QueryPoint(point), expected) << point.m_x << ", " << point.m_y << ", " << point.m_z;
    }
}

TEST(SpatialIndexOfWideCells, QueryPointFindsTheBucketByTheCellSize)
{
    Model::BasicSpatialIndex<int> index(2.0f);
    index.Insert(7, {{2.0f, 2.0f, 2.0f}, {4.0f, 4.0f, 4.0f}});
    EXPECT_EQ(index.CellSizes(), (Model::BasicSpatialIndex<int>::Point{2.0f, 2.0f, 2.0f}));
    EXPECT_THAT(index.QueryPoint({2.0f, 3.9f, 2.5f}), ::testing::ElementsAre(7));
    EXPECT_THAT(index.QueryPoint({1.9f, 3.0f, 3.0f}), ::testing::IsEmpty());
    EXPECT_THAT(index.QueryPoint({3.0f, 4.0f, 3.0f}), ::testing::IsEmpty());
}
} // namespace
