#include <blueprint/SortedList.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <vector>

namespace
{
using List = Model::SortedList<int>;

// The list's own promise about its blocks, beside its values.
void ExpectWellFormed(const List& list, const std::multiset<int>& expected)
{
    ASSERT_THAT(list.Values(), ::testing::ElementsAreArray(expected));
    EXPECT_EQ(list.Size(), expected.size());
    const auto blocks = list.Blocks();
    for (std::size_t index = 0; index < blocks.size(); ++index)
    {
        EXPECT_FALSE(blocks[index].empty()) << "block " << index;
        EXPECT_LE(blocks[index].size(), List::BlockLimit) << "block " << index;
    }
}

TEST(SortedList, KeepsOrderWhateverOrderValuesArriveIn)
{
    // Long enough to fill and split many blocks: ascending runs, as bricks mostly arrive, broken
    // by values anywhere, repeats among them, and removals in between.
    std::mt19937 random(8161);
    std::uniform_int_distribution<int> anywhere(0, 30'000);
    List list;
    std::multiset<int> expected;
    int ascending = 0;
    for (int step = 0; step < 20'000; ++step)
    {
        const int value = step % 7 == 0 ? anywhere(random) : (ascending += 3);
        list.Insert(value);
        expected.insert(value);
        if (step % 5 == 0)
        {
            const int gone = anywhere(random);
            list.Remove(gone);
            if (const auto found = expected.find(gone); found != expected.end())
            {
                expected.erase(found);
            }
        }
        if (step % 4999 == 0)
        {
            ExpectWellFormed(list, expected);
        }
    }
    ExpectWellFormed(list, expected);
}

TEST(SortedList, RemovesPresentElementsAndIgnoresAbsentOnes)
{
    // Even values in shuffled order; odd ones and values beyond both ends are absent.
    std::vector<int> values;
    for (int value = 0; value < 3000; value += 2)
    {
        values.push_back(value);
    }
    std::mt19937 random(17);
    std::shuffle(values.begin(), values.end(), random);
    List list;
    std::multiset<int> expected;
    for (const int value : values)
    {
        list.Insert(value);
        expected.insert(value);
    }

    std::vector<int> removals = values;
    for (int value = -3; value < 3003; value += 2)
    {
        removals.push_back(value);
    }
    std::shuffle(removals.begin(), removals.end(), random);
    for (std::size_t index = 0; index < removals.size(); ++index)
    {
        list.Remove(removals[index]);
        if (const auto found = expected.find(removals[index]); found != expected.end())
        {
            expected.erase(found);
        }
        if (index % 500 == 0)
        {
            ExpectWellFormed(list, expected);
        }
    }
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(list.Blocks().empty());
}

TEST(SortedList, RemovingSortedValuesAtOnceMatchesRemovingThemOneByOne)
{
    // Repeated values, values absent from the list, and removals asking for a value more often
    // than the list holds it, in lists of up to several blocks.
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> value(0, 400);
    for (int round = 0; round < 50; ++round)
    {
        List atOnce;
        List oneByOne;
        std::multiset<int> expected;
        for (int count = 0; count < round * 60; ++count)
        {
            const int inserted = value(random);
            atOnce.Insert(inserted);
            oneByOne.Insert(inserted);
        }
        std::vector<int> removals(static_cast<std::size_t>(round * 40));
        std::generate(removals.begin(), removals.end(), [&] { return value(random); });
        std::sort(removals.begin(), removals.end());

        atOnce.RemoveSorted(removals);
        for (const int removal : removals)
        {
            oneByOne.Remove(removal);
        }

        const auto kept = oneByOne.Values();
        ExpectWellFormed(atOnce, {kept.begin(), kept.end()});
    }
}

// An int whose comparisons are counted.
struct Counted
{
    int m_value;
    static inline std::size_t comparisons = 0;

    friend bool operator<(const Counted& a, const Counted& b)
    {
        ++comparisons;
        return a.m_value < b.m_value;
    }
};

TEST(SortedList, OneValueOutOfOrderCostsNoSortOfTheWholeList)
{
    // A bucket of a flat model holds a whole plane; one brick placed out of order once made the
    // next removal and read sort all of it.
    constexpr int count = 100'000;
    Model::SortedList<Counted> list;
    for (int value = 0; value < count; ++value)
    {
        list.Insert({2 * value});
    }
    Counted::comparisons = 0;
    list.Insert({count + 1});
    list.Remove({4});
    const auto blocks = list.Blocks();
    EXPECT_LT(Counted::comparisons, 100u);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front()[2].m_value, 6);
}
} // namespace
