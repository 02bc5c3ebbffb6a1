#include <blueprint/LazilySortedList.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace
{
struct FlagCase
{
    std::vector<int> appended;
    // The flag after each append.
    std::vector<bool> sorted;
};

TEST(LazilySortedList, StaysSortedOnlyThroughStrictlyAscendingAppends)
{
    const FlagCase cases[] = {
        {{7}, {true}},
        {{1, 2, 3}, {true, true, true}},
        {{1, 2, 2}, {true, true, false}},
        {{3, 1}, {true, false}},
        // A larger element after a smaller one does not make the list sorted again.
        {{1, 3, 2, 4}, {true, true, false, false}},
    };
    for (const auto& entry : cases)
    {
        Model::LazilySortedList<int> list;
        std::vector<bool> flags;
        for (const int value : entry.appended)
        {
            list.Append(value);
            flags.push_back(list.IsSorted());
        }
        EXPECT_EQ(flags, entry.sorted) << ::testing::PrintToString(entry.appended);

        auto expected = entry.appended;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(list.Sorted(), expected);
        EXPECT_TRUE(list.IsSorted());
    }
}

TEST(LazilySortedList, RemovesPresentElementsAndIgnoresAbsentOnes)
{
    // Even values in shuffled order; odd ones and values beyond both ends are absent. Lists of
    // every length from 50 down to 0 pass through the bisection and the final scan.
    std::vector<int> values;
    for (int value = 0; value < 100; value += 2)
    {
        values.push_back(value);
    }
    std::mt19937 random(17);
    std::shuffle(values.begin(), values.end(), random);
    Model::LazilySortedList<int> list;
    std::multiset<int> expected;
    for (const int value : values)
    {
        list.Append(value);
        expected.insert(value);
    }

    std::vector<int> removals = values;
    for (int value = -3; value < 103; value += 2)
    {
        removals.push_back(value);
    }
    std::shuffle(removals.begin(), removals.end(), random);
    for (const int value : removals)
    {
        list.Remove(value);
        if (const auto found = expected.find(value); found != expected.end())
        {
            expected.erase(found);
        }
        ASSERT_THAT(list.Sorted(), ::testing::ElementsAreArray(expected)) << "after removing " << value;
    }
    EXPECT_TRUE(list.Empty());
}

TEST(LazilySortedList, RemovalSortsFirst)
{
    Model::LazilySortedList<int> list;
    for (const int value : {9, 4, 7, 1, 8, 3, 6})
    {
        list.Append(value);
    }
    list.Remove(7);
    EXPECT_TRUE(list.IsSorted());
    EXPECT_THAT(list.Sorted(), ::testing::ElementsAre(1, 3, 4, 6, 8, 9));
}
} // namespace

namespace
{
TEST(LazilySortedList, RemovingSortedValuesAtOnceMatchesRemovingThemOneByOne)
{
    // Repeated values, values absent from the list, and removals asking for a value more often
    // than the list holds it.
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> value(0, 40);
    for (int round = 0; round < 50; ++round)
    {
        Model::LazilySortedList<int> atOnce;
        Model::LazilySortedList<int> oneByOne;
        for (int count = 0; count < round; ++count)
        {
            const int appended = value(random);
            atOnce.Append(appended);
            oneByOne.Append(appended);
        }
        std::vector<int> removals(static_cast<std::size_t>(round / 2));
        std::generate(removals.begin(), removals.end(), [&] { return value(random); });
        std::sort(removals.begin(), removals.end());

        atOnce.RemoveSorted(removals);
        for (const int removal : removals)
        {
            oneByOne.Remove(removal);
        }

        ASSERT_EQ(atOnce.Sorted(), oneByOne.Sorted()) << "round " << round;
    }
}
} // namespace
