/*
 * Checks AxisIndex, which files each item in every fixed-size cell of one axis that its span [lo,
 * hi) touches. CellsHolding turns an index back into the starts of the cells that hold an item, so
 * each insert case reads as a list of expected starts. The tests cover fractional cell sizes,
 * negative coordinates, reinsertion, single and batch removal and Collect, and always expect items
 * in ascending order.
 */
#include <blueprint/AxisIndex.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using Index = Model::AxisIndex<std::uint64_t>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The cell starts from -20 to 40 cells whose bucket holds the item, asked through ItemsAt in the
// middle of each cell.
std::vector<float> CellsHolding(const Index& index, std::uint64_t item)
{
    // Asking at each cell's middle keeps float rounding at cell edges from picking a neighbour; a
    // start is pushed once per hit, so a duplicate filing would show as a repeated start.
    std::vector<float> starts;
    const float cell = index.CellSize();
    for (int number = -20; number <= 40; ++number)
    {
        const float start = static_cast<float>(number) * cell;
        for (const auto held : index.ItemsAt(start + cell / 2.0f))
        {
            if (held == item)
            {
                starts.push_back(start);
            }
        }
    }
    return starts;
}

struct InsertCase
{
    float cell;
    float lo;
    float hi;
    std::vector<float> starts;
};

// Traced for cell 1.5 and [-4.2, 2.1000004): -4.2 / 1.5 = -2.8 lies in cell -3, which starts at
// -4.5, and 2.1000004 / 1.5 is about 1.4, which lies in cell 1, starting at 1.5. A hi exactly on a
// boundary, as 4.0 with cell 1 or 4.5 with cell 1.5, leaves that cell out, while an empty span
// such as [10, 10) still enters the cell of lo.
TEST(AxisIndex, InsertEntersTheCellsFromTheOneHoldingLoToTheLastBeforeHi)
{
    const InsertCase cases[] = {
        {1.0f, 2.0f, 4.0f, {2, 3}},
        {1.0f, 2.0f, 4.5f, {2, 3, 4}},
        {1.0f, 10.0f, 10.0f, {10}},
        {1.0f, 2.12f, 4.0f, {2, 3}},
        {1.0f, 0.52f, 0.57f, {0}},
        {1.0f, -4.2f, 2.1f, {-5, -4, -3, -2, -1, 0, 1, 2}},
        {1.5f, 0.0f, 10.0f, {0, 1.5, 3, 4.5, 6, 7.5, 9}},
        {1.5f, -4.2f, 2.1000004f, {-4.5, -3, -1.5, 0, 1.5}},
        {1.5f, 3.0f, 4.5f, {3}},
        {2.0f, 5.0f, 15.0f, {4, 6, 8, 10, 12, 14}},
        {2.0f, -5.0f, 5.0f, {-6, -4, -2, 0, 2, 4}},
        {3.0f, 5.0f, 15.0f, {3, 6, 9, 12}},
        {3.0f, -5.0f, 5.0f, {-6, -3, 0, 3}},
    };
    for (const auto& entry : cases)
    {
        Index index(entry.cell);
        index.Insert(1234, entry.lo, entry.hi);
        EXPECT_EQ(CellsHolding(index, 1234), entry.starts)
            << "cell " << entry.cell << ", [" << entry.lo << ", " << entry.hi << ")";
    }
}

TEST(AxisIndex, InsertingAKnownItemMovesIt)
{
    for (const float cell : {1.0f, 1.5f, 2.0f, 3.0f})
    {
        Index index(cell);
        index.Insert(7, 0.0f, 9.0f);
        index.Insert(8, 0.0f, 1.0f);
        // Inserting 7 again over [12, 13) takes it out of cells 0 to 8 rather than adding to them,
        // so bucket 0 is left with 8 alone.
        index.Insert(7, 12.0f, 13.0f);
        EXPECT_EQ(CellsHolding(index, 7), std::vector<float>{12.0f}) << "cell " << cell;
        EXPECT_THAT(index.ItemsAt(0.0f), ElementsAre(8u)) << "cell " << cell;
    }
}

TEST(AxisIndex, ItemsAtIsEmptyForABucketThatEmptiedAndForOneNeverMade)
{
    Index index(1.5f);
    index.Insert(4321, 0.14f, 0.27f);
    index.Insert(9876, 1.52f, 4.57f);
    index.Remove(9876);

    // With cell 1.5, 3.0 is cell 2, a bucket 9876 filled and emptied; 9876.0 and -0.1 fall in
    // cells never entered; 1.49 is still cell 0 and holds 4321.
    EXPECT_THAT(index.ItemsAt(3.0f), IsEmpty());
    EXPECT_THAT(index.ItemsAt(9876.0f), IsEmpty());
    EXPECT_THAT(index.ItemsAt(-0.1f), IsEmpty());
    EXPECT_THAT(index.ItemsAt(1.49f), ElementsAre(4321u));
}

TEST(AxisIndex, RemovingLeavesTheOtherItemsSortedAndIgnoresUnknownOnes)
{
    Index index;
    // Entered in descending order: every item goes in before the ones already there.
    for (std::uint64_t item = 500; item-- > 0;)
    {
        index.Insert(item, 10.0f, 10.0f);
    }
    // 500 and 523 were never inserted, so removing them must change nothing; 0 and 499 are the two
    // ends of the sorted bucket.
    for (const std::uint64_t item : {75u, 0u, 499u, 500u, 134u, 523u})
    {
        index.Remove(item);
    }

    std::vector<std::uint64_t> expected;
    for (std::uint64_t item = 1; item < 499; ++item)
    {
        if (item != 75 && item != 134)
        {
            expected.push_back(item);
        }
    }
    EXPECT_THAT(index.ItemsAt(10.32f), ::testing::ElementsAreArray(expected));

    for (const auto item : index.ItemsAt(10.32f))
    {
        index.Remove(item);
    }
    EXPECT_THAT(index.ItemsAt(10.32f), IsEmpty());
}

struct CollectCase
{
    float lo;
    float hi;
    std::vector<std::uint64_t> items;
};

TEST(AxisIndex, CollectGivesTheItemsOfTheCellsBelowHiOnceAndAscending)
{
    Index index;
    index.Insert(50, 0.0f, 4.0f);
    index.Insert(30, 2.0f, 3.0f);
    index.Insert(90, 1.0f, 2.0f);
    index.Insert(10, 3.0f, 6.0f);
    index.Insert(70, 8.0f, 9.0f);

    // An empty range [3, 3) collects nothing, unlike Insert, which files an empty span in the cell
    // of lo; 50 spans [0, 4) and so appears once although cells 0, 1 and 2 all hold it.
    const CollectCase cases[] = {
        {0.0f, 3.0f, {30, 50, 90}},
        {0.0f, 10.0f, {10, 30, 50, 70, 90}},
        {3.0f, 3.0f, {}},
        {3.0f, 4.0f, {10, 50}},
        {6.0f, 8.0f, {}},
        // The steps start at lo: 0.5 and 1.5 ask cells 0 and 1; 2.5 is not below 2.2.
        {0.5f, 2.2f, {50, 90}},
        {-5.0f, 0.5f, {50}},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(index.Collect(entry.lo, entry.hi), entry.items) << "[" << entry.lo << ", " << entry.hi << ")";
    }
}
} // namespace

namespace
{
// Batch removal must leave every bucket and every item's cell interval as removing one by one
// does, including for 61, which was never inserted.
TEST(AxisIndex, RemovingManyAtOnceMatchesRemovingThemOneByOne)
{
    Index atOnce;
    Index oneByOne;
    for (std::uint64_t item = 0; item < 60; ++item)
    {
        // Spans start at item % 7 and are item % 4 long, so items with item % 4 == 0 have empty
        // spans and the buckets overlap heavily.
        const float lo = static_cast<float>(item % 7);
        atOnce.Insert(item, lo, lo + static_cast<float>(item % 4));
        oneByOne.Insert(item, lo, lo + static_cast<float>(item % 4));
    }
    const std::vector<std::uint64_t> removed{3, 59, 8, 61, 20, 21, 22, 0, 44};

    atOnce.RemoveAll(removed);
    for (const auto item : removed)
    {
        oneByOne.Remove(item);
    }

    for (float x = -1.0f; x < 12.0f; x += 1.0f)
    {
        EXPECT_THAT(atOnce.ItemsAt(x), ::testing::ElementsAreArray(oneByOne.ItemsAt(x))) << "cell " << x;
    }
    EXPECT_EQ(atOnce.CellsOf(8), std::nullopt);
    // 9 gives lo 9 % 7 = 2 and length 9 % 4 = 1, so [2, 3) and the single cell 2; 10 gives [3, 5)
    // and cells 3 to 4, with both ends held in the interval.
    EXPECT_EQ(atOnce.CellsOf(9), (Common::Interval<std::int64_t>{2, 2})) << "entered for [2, 3)";
    EXPECT_EQ(atOnce.CellsOf(10), (Common::Interval<std::int64_t>{3, 4})) << "entered for [3, 5)";
}
} // namespace
