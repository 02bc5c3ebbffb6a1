/*
 * Checks SparseArray, which keeps a set of int as runs of consecutive values, against small fixed
 * cases and against a std::set driven by random changes. Runs, like the walks in the tests, goes
 * from First through Next until Last, which for a non-empty array is one past the greatest member.
 * A run is written {first, one past last}, the same shape that Extents returns.
 */
#include <toolbelt/SparseArray.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace
{
using Strip = Vyko::two_dimensional_coordinate<int>;

// The runs as a walk with Next sees them, each {first, one past last}.
std::vector<Strip> Runs(const Vyko::SparseArray& array)
{
    std::vector<Strip> runs;
    for (int v = array.First(); v != array.Last(); v = array.Next(v))
    {
        // m_y already holds one past the previous value, so a v equal to it extends the run. For
        // 5, 6, 7, 10 the run grows {5,6}, {5,7}, {5,8}; then 10 differs from 8 and opens {10,11}.
        if (runs.empty() || runs.back().m_y != v)
        {
            runs.push_back({v, v});
        }
        runs.back().m_y = v + 1;
    }
    return runs;
}

Vyko::SparseArray Holding(std::initializer_list<int> values)
{
    Vyko::SparseArray array;
    for (const int v : values)
    {
        array.Set(v);
    }
    return array;
}
} // namespace

TEST(SparseArray, NeighbouringValuesMergeIntoOneRun)
{
    // 6 arrives last and fills the gap between 5 and 7, so the two single runs must join into one.
    const auto array = Holding({5, 7, 6});

    EXPECT_EQ(Runs(array), (std::vector<Strip>{{5, 8}}));
    EXPECT_EQ(array.Size(), 3u);
    EXPECT_EQ(array.First(), 5);
    EXPECT_EQ(array.Last(), 8);
    EXPECT_EQ(array.Extents(), (Strip{5, 8}));
}

TEST(SparseArray, RangesAreClosedInEitherOrderAndMergeWithEverythingTheyTouch)
{
    struct Case
    {
        std::initializer_list<int> before;
        int a, b;
        std::vector<Strip> runs;
    };
    // Set(a, b) takes both ends inclusively, so 3..1 gives {1,4}. A range that overlaps a run or
    // lies next to it merges with it: 1..8 joins 0 and 9 into {0,10}, while 2..7 stays apart from
    // both.
    const Case cases[] = {
        {{}, 3, 1, {{1, 4}}},
        {{}, 4, 4, {{4, 5}}},
        {{1, 3, 5, 10}, 2, 6, {{1, 7}, {10, 11}}},
        {{0, 9}, 2, 7, {{0, 1}, {2, 8}, {9, 10}}},
        {{0, 9}, 1, 8, {{0, 10}}},
        {{-5, 20}, 30, 25, {{-5, -4}, {20, 21}, {25, 31}}},
        {{4}, -3, -1, {{-3, 0}, {4, 5}}},
    };
    for (const auto& c : cases)
    {
        auto array = Holding(c.before);
        array.Set(c.a, c.b);
        EXPECT_EQ(Runs(array), c.runs) << c.a << ".." << c.b;
    }
}

TEST(SparseArray, ResetSplitsShortensOrRemovesARun)
{
    auto array = Holding({5, 6, 7});

    // Reset returns true only when the value was a member. Removing 6 splits the run, 7 then
    // shortens what is left, and 5 removes the last run; 4 and 8, just outside the run, change
    // nothing.
    EXPECT_TRUE(array.Reset(6));
    EXPECT_EQ(Runs(array), (std::vector<Strip>{{5, 6}, {7, 8}}));
    EXPECT_FALSE(array.Reset(6));
    EXPECT_FALSE(array.Reset(4));
    EXPECT_FALSE(array.Reset(8));

    EXPECT_TRUE(array.Reset(7));
    EXPECT_EQ(Runs(array), (std::vector<Strip>{{5, 6}}));
    EXPECT_TRUE(array.Reset(5));
    EXPECT_TRUE(array.Empty());
}

TEST(SparseArray, NextStepsThroughMembersAndEndsAtLast)
{
    const auto array = Holding({5, 6, 7, 10});

    struct Case
    {
        int from, next;
    };
    // Next gives the smallest member above from. It crosses gaps (7 to 10) and answers Last (11)
    // once nothing lies above, even from far out at 500.
    const Case cases[] = {{-100, 5}, {4, 5}, {5, 6}, {6, 7}, {7, 10}, {8, 10}, {10, 11}, {11, 11}, {500, 11}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(array.Next(c.from), c.next) << c.from;
    }
    EXPECT_EQ(array.Last(), 11);
}

TEST(SparseArray, EmptyArrayAnswersInvalidItem)
{
    Vyko::SparseArray array;
    std::uint64_t seed = 7;

    EXPECT_TRUE(array.Empty());
    EXPECT_EQ(array.Size(), 0u);
    EXPECT_EQ(array.First(), Vyko::SparseArray::InvalidItem);
    EXPECT_EQ(array.Last(), 2147483647);
    EXPECT_EQ(array.Next(3), Vyko::SparseArray::InvalidItem);
    EXPECT_EQ(array.GetRandomElement(seed), Vyko::SparseArray::InvalidItem);
    // An empty array answers without advancing the seed.
    EXPECT_EQ(seed, 7u);
    EXPECT_EQ(array.Extents(), (Strip{0, 0}));
    EXPECT_FALSE(array.IsSet(0));
    EXPECT_FALSE(array.Reset(0));
}

TEST(SparseArray, ClearEmptiesAndCopiesAreIndependent)
{
    auto array = Holding({1, 2, 8});
    // The copy and the move are both taken before Clear, so the copy must keep its runs after the
    // moved-to array is emptied.
    const auto copy = array;
    auto moved = Vyko::SparseArray(std::move(array));

    moved.Clear();

    EXPECT_TRUE(moved.Empty());
    EXPECT_EQ(Runs(copy), (std::vector<Strip>{{1, 3}, {8, 9}}));
    moved = copy;
    EXPECT_EQ(Runs(moved), Runs(copy));
}

TEST(SparseArray, RandomDrawsReachEveryMemberAndNothingElse)
{
    // Single values, a pair and a long run: the last run and every run's last value included.
    const auto array = Holding({-4, 2, 3, 9, 10, 11, 12, 30});
    // Eight members include 30 in the last run and 3 and 12 at run ends; the fixed seed makes the
    // 2000 draws the same on every run.
    std::uint64_t seed = 1;
    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i)
    {
        drawn.insert(array.GetRandomElement(seed));
    }
    EXPECT_EQ(drawn, (std::set<int>{-4, 2, 3, 9, 10, 11, 12, 30}));
}

TEST(SparseArray, BehavesLikeASetUnderRandomChanges)
{
    // The fixed seed makes every run replay the same 3000 steps, and each assertion prints the
    // step at which the array and the model first differ.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> value(-20, 20);
    std::uniform_int_distribution<int> operation(0, 2);
    Vyko::SparseArray array;
    std::set<int> model;

    for (int step = 0; step < 3000; ++step)
    {
        const int v = value(random);
        switch (operation(random))
        {
        case 0:
            array.Set(v);
            model.insert(v);
            break;
        case 1:
        {
            const int w = value(random);
            array.Set(v, w);
            for (int i = std::min(v, w); i <= std::max(v, w); ++i)
            {
                model.insert(i);
            }
            break;
        }
        default:
            // Reset's result must match whether the model actually held v.
            ASSERT_EQ(array.Reset(v), model.erase(v) == 1) << "step " << step;
        }
        ASSERT_EQ(array.Size(), model.size()) << "step " << step;
        std::vector<int> walked;
        for (int m = array.First(); m != array.Last(); m = array.Next(m))
        {
            walked.push_back(m);
        }
        ASSERT_EQ(walked, std::vector<int>(model.begin(), model.end())) << "step " << step;
        // Probes one value past the range on each side, so values just outside every reachable run
        // are checked as well.
        for (int probe = -21; probe <= 21; ++probe)
        {
            ASSERT_EQ(array.IsSet(probe), model.count(probe) == 1) << "step " << step << " value " << probe;
        }
    }
}
