#include <blueprint/SpatialIndex.h>
#include <testsupport/ChildProcess.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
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

// An index beside the boxes of its items, to check its answers against a scan of every box.
class IndexedBoxes : public ::testing::Test
{
protected:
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

    // Boxes of random corners in [low, high] and extents up to extent cells, some of them wider
    // than every box on one axis or more.
    ::testing::AssertionResult QueryBoxesMatchTheScan(std::mt19937& random, int low, int high, int extent, int count)
    {
        std::uniform_int_distribution<int> corner(low, high);
        std::uniform_int_distribution<int> length(0, extent);
        std::uniform_int_distribution<int> wide(0, 5);
        const auto axis = [&](int& min, int& max) {
            min = corner(random);
            max = min + length(random);
            if (wide(random) == 0)
            {
                min = low - 1000;
                max = high + 1000;
            }
        };
        for (int query = 0; query < count; ++query)
        {
            CellBox box;
            axis(box.m_min.m_x, box.m_max.m_x);
            axis(box.m_min.m_y, box.m_max.m_y);
            axis(box.m_min.m_z, box.m_max.m_z);
            if (m_index.QueryBox(Entered(box)) != Overlapping(box))
            {
                return ::testing::AssertionFailure() << "from " << box.m_min.m_x << ", " << box.m_min.m_y << ", " << box.m_min.m_z
                                                     << " to " << box.m_max.m_x << ", " << box.m_max.m_y << ", " << box.m_max.m_z;
            }
        }
        return ::testing::AssertionSuccess();
    }

    Index m_index;
    std::map<std::uint64_t, CellBox> m_boxes;
};

class SpatialIndex : public IndexedBoxes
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
    EXPECT_TRUE(QueryBoxesMatchTheScan(random, -2, 25, 7, 2000));
}

// A plate's one bucket across y holds every item, in many blocks, filled out of order and thinned
// out by removals and moves.
class SpatialIndexOfAPlate : public IndexedBoxes
{
protected:
    void SetUp() override
    {
        std::mt19937 random(5550123);
        std::vector<std::uint64_t> numbers;
        for (std::uint64_t number = 0; number < 90 * 90; ++number)
        {
            numbers.push_back(number * 7 + 3);
        }
        // Ascending in runs, as bricks placed one after another, but every run in random order.
        for (std::size_t start = 0; start < numbers.size(); start += 1500)
        {
            std::shuffle(numbers.begin() + static_cast<std::ptrdiff_t>(start),
                         numbers.begin() + static_cast<std::ptrdiff_t>(std::min(start + 1500, numbers.size())), random);
        }
        std::shuffle(numbers.begin(), numbers.begin() + 3000, random);
        for (std::size_t place = 0; place < numbers.size(); ++place)
        {
            const int x = static_cast<int>(place % 90);
            const int z = static_cast<int>(place / 90);
            m_boxes[numbers[place]] = {{x, 0, z}, {x, 0, z}};
            m_index.Insert(numbers[place], Entered(m_boxes[numbers[place]]));
        }
        std::uniform_int_distribution<int> cell(0, 89);
        int turn = 0;
        for (auto entry = m_boxes.begin(); entry != m_boxes.end(); ++turn)
        {
            if (turn % 3 == 0)
            {
                m_index.Remove(entry->first);
                entry = m_boxes.erase(entry);
                continue;
            }
            if (turn % 7 == 0)
            {
                // Moved onto a cell that may be taken: boxes of an index may overlap.
                const int x = cell(random);
                const int z = cell(random);
                entry->second = {{x, 0, z}, {x + 1, 1, z}};
                m_index.Insert(entry->first, Entered(entry->second));
            }
            ++entry;
        }
    }
};

TEST_F(SpatialIndexOfAPlate, QueriesFindExactlyWhatAScanFinds)
{
    std::mt19937 random(771);
    for (int count = 0; count < 300; ++count)
    {
        const unsigned short x = static_cast<unsigned short>(random() % 92);
        const unsigned short y = static_cast<unsigned short>(random() % 3);
        const unsigned short z = static_cast<unsigned short>(random() % 92);
        ASSERT_EQ(m_index.QueryCell({x, y, z}), Overlapping({{x, y, z}, {x, y, z}})) << x << ", " << y << ", " << z;
    }
    EXPECT_TRUE(QueryBoxesMatchTheScan(random, -3, 92, 40, 600));
}

// A third, two thirds and all of the items: taken out of their buckets, or the rest entered
// again in emptied ones, whether the leaving items come sorted or not.
TEST_F(SpatialIndex, RemovingManyAtOnceMatchesRemovingThemOneByOne)
{
    const Index whole = m_index;
    const auto allBoxes = m_boxes;
    for (const int leavingOfThree : {1, 2, 3})
    {
        Index index = whole;
        Index oneByOne = whole;
        m_boxes = allBoxes;
        auto& boxes = m_boxes;
        std::vector<std::uint64_t> removed{12345}; // never entered
        int turn = 0;
        for (auto entry = boxes.begin(); entry != boxes.end();)
        {
            if (turn++ % 3 < leavingOfThree)
            {
                removed.push_back(entry->first);
                entry = boxes.erase(entry);
            }
            else
            {
                ++entry;
            }
        }

        // Ascending, as a selection gives them, or not.
        if (leavingOfThree == 2)
        {
            std::reverse(removed.begin(), removed.end());
        }
        index.RemoveAll(removed);
        for (const auto item : removed)
        {
            oneByOne.Remove(item);
        }

        for (int z = -1; z < 26; z += 3)
        {
            const CellBox slab{{-1, -1, z}, {26, 26, z + 2}};
            ASSERT_EQ(index.QueryBox(Entered(slab)), oneByOne.QueryBox(Entered(slab))) << leavingOfThree << ", z from " << z;
            ASSERT_EQ(index.QueryBox(Entered(slab)), Overlapping(slab)) << leavingOfThree << ", z from " << z;
        }
        for (const auto item : removed)
        {
            EXPECT_EQ(index.CellsOf(item), std::nullopt);
        }
        for (const auto& [item, box] : boxes)
        {
            EXPECT_EQ(index.CellsOf(item), (Common::AlignedBox<std::int64_t>{{box.m_min.m_x, box.m_min.m_y, box.m_min.m_z},
                                                                             {box.m_max.m_x, box.m_max.m_y, box.m_max.m_z}}));
        }
        // What stays can still be moved and taken out.
        if (!boxes.empty())
        {
            const auto [item, box] = *boxes.begin();
            index.Remove(item);
            EXPECT_EQ(index.CellsOf(item), std::nullopt);
        }
    }
}

// A number whose comparisons are counted.
struct CountedItem
{
    std::uint64_t m_value = 0;
    static inline std::uint64_t comparisons = 0;

    friend bool operator<(const CountedItem& a, const CountedItem& b)
    {
        ++comparisons;
        return a.m_value < b.m_value;
    }
    friend bool operator==(const CountedItem&, const CountedItem&) = default;
};
} // namespace

template <>
struct std::hash<CountedItem>
{
    std::size_t operator()(const CountedItem& item) const noexcept { return std::hash<std::uint64_t>()(item.m_value); }
};

namespace
{
struct CostCase
{
    const char* label;
    CellBox query;
    std::size_t found;
    // Comparisons allowed per item of the index.
    std::uint64_t perItem;
};

// A dense cube of 40 cells a side, numbered as a model fills them. Each axis's union holds all or
// nearly all items in 38 to 40 buckets: searching the third union bucket by bucket for every item
// the first two share cost some hundred comparisons per item, merging it tens.
TEST(SpatialIndexCost, ALargeQueryComparesEachItemOnlyAFewTimes)
{
    Model::BasicSpatialIndex<CountedItem> index;
    std::uint64_t number = 0;
    for (int z = 0; z < 40; ++z)
    {
        for (int y = 0; y < 40; ++y)
        {
            for (int x = 0; x < 40; ++x)
            {
                index.Insert({number++}, Entered({{x, y, z}, {x, y, z}}));
            }
        }
    }
    const CostCase cases[] = {
        {"TheWholeIndex", {{0, 0, 0}, {39, 39, 39}}, 64000, 1},
        {"AllButTheOuterCells", {{1, 1, 1}, {38, 38, 38}}, 38 * 38 * 38, 25},
    };
    for (const auto& entry : cases)
    {
        CountedItem::comparisons = 0;
        const auto found = index.QueryBox(Entered(entry.query));
        EXPECT_EQ(found.size(), entry.found) << entry.label;
        EXPECT_LE(CountedItem::comparisons, entry.perItem * number) << entry.label;
    }
}

// Stepping through every cell of the asked range took a second for [0, 1e8).
TEST(SpatialIndexCost, AQueryReachingFarBeyondTheItemsEndsAtOnce)
{
    Index index;
    index.Insert(1, Entered({{0, 0, 0}, {2, 2, 2}}));
    index.Insert(2, Entered({{5, 0, 9}, {5, 0, 9}}));
    constexpr float far = 1e10f;
    constexpr float lowest = std::numeric_limits<float>::lowest();
    constexpr float highest = std::numeric_limits<float>::max();

    EXPECT_TRUE(::Test::WithinDeadline(std::chrono::seconds(20), [&] {
        return index.QueryBox({{0, 0, 0}, {far, far, far}}) == std::vector<std::uint64_t>{1, 2} &&
               index.QueryBox({{-far, -far, -far}, {far, 1, far}}) == std::vector<std::uint64_t>{1, 2} &&
               index.QueryBox({{lowest, lowest, lowest}, {highest, highest, highest}}) == std::vector<std::uint64_t>{1, 2} &&
               index.QueryBox({{6, 0, 0}, {far, far, far}}).empty() && index.QueryBox({{far, 0, 0}, {2 * far, 1, 1}}).empty();
    }));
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

TEST(SpatialIndexOfWideCells, EachAxisFindsItsBucketByItsOwnCellSize)
{
    Model::BasicSpatialIndex<int> index(1.0f, 2.0f, 3.0f);
    index.Insert(7, {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}});
    EXPECT_EQ(index.CellSizes(), (Model::BasicSpatialIndex<int>::Point{1.0f, 2.0f, 3.0f}));
    // y's bucket is 0 to 2 wide and z's 0 to 3, but x's ends at 1.
    EXPECT_THAT(index.QueryPoint({0.5f, 1.5f, 2.5f}), ::testing::ElementsAre(7));
    EXPECT_THAT(index.QueryPoint({1.5f, 0.5f, 0.5f}), ::testing::IsEmpty());
}
} // namespace
