/*
 * Tests a list of pointers that accepts appends in any order and reads them back sorted by
 * address, merging waiting appends when it is read. The fixture hands out pointers into one array,
 * so expected orders can be written as slot indices. The cases cover duplicates, removing each
 * member of lists of many lengths before and after a merge, removing pointers the list does not
 * hold, merging one list into another, and a long random run checked against std::set.
 */
#include "pools/LazilySortedList.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <set>
#include <vector>

namespace
{
using List = Vulkan::LazilySortedList<int>;

class LazilySortedLists : public ::testing::Test
{
protected:
    // Pointers whose address order is their index order.
    int* At(std::size_t index) { return &m_slots[index]; }
    // Appends in the given order, without sorting.
    void Fill(List& list, const std::vector<std::size_t>& indices)
    {
        for (const std::size_t index : indices)
        {
            list.Append(At(index));
        }
    }
    // Builds the expected read in the same order as the indices given.
    std::vector<int*> Pointers(const std::vector<std::size_t>& indices)
    {
        std::vector<int*> pointers;
        for (const std::size_t index : indices)
        {
            pointers.push_back(At(index));
        }
        return pointers;
    }

    // The random test picks among 600 slots, so pointers repeat often and removals hit held
    // pointers as well as absent ones.
    std::array<int, 600> m_slots{};
};

TEST_F(LazilySortedLists, ReadsInAddressOrderWhateverTheOrderOfAppendsAndHoldsEachPointerOnce)
{
    struct Case
    {
        std::vector<std::size_t> appended;
        std::vector<std::size_t> read;
        // Nothing waits to be merged before the read.
        bool sortedBeforeReading;
    };
    // {3, 3} holds 3 once and stays sorted. In {3, 9, 4}, 4 comes after 9 and waits, so the list
    // is unsorted until read. In {4, 3, 5, 6}, one early out-of-order pointer is enough to leave
    // it unsorted.
    const Case cases[] = {
        {{3}, {3}, true},
        {{3, 4, 9}, {3, 4, 9}, true},
        {{3, 9, 4}, {3, 4, 9}, false},
        {{3, 3}, {3}, true},
        {{4, 3, 5, 6}, {3, 4, 5, 6}, false},
        {{9, 8, 7, 6, 5}, {5, 6, 7, 8, 9}, false},
    };
    for (const Case& c : cases)
    {
        List list;
        Fill(list, c.appended);
        EXPECT_EQ(list.IsSorted(), c.sortedBeforeReading) << ::testing::PrintToString(c.appended);
        EXPECT_EQ(list.Size(), c.read.size());
        // The read returns address order and merges, which the next check confirms.
        EXPECT_EQ(list.Items(), Pointers(c.read)) << ::testing::PrintToString(c.appended);
        EXPECT_TRUE(list.IsSorted()) << "reading merges";
    }
}

TEST_F(LazilySortedLists, RemovalFindsEveryMemberOfListsLongAndShortAndKeepsTheRestInOrder)
{
    // Every member of lists of length 1 to 20 is removed, both from an unmerged list and from one
    // already merged by a read.
    for (std::size_t length = 1; length <= 20; ++length)
    {
        for (std::size_t removed = 0; removed < length; ++removed)
        {
            for (const bool readFirst : {false, true})
            {
                std::vector<std::size_t> descending;
                // The loop counts i from length-1 down to 0, so every append after the first is
                // out of order.
                for (std::size_t i = length; i-- > 0;)
                {
                    descending.push_back(i);
                }
                List list;
                Fill(list, descending);
                if (readFirst)
                {
                    list.Items();
                }
                EXPECT_TRUE(list.Remove(At(removed)));

                std::vector<std::size_t> rest;
                for (std::size_t i = 0; i < length; ++i)
                {
                    if (i != removed)
                    {
                        rest.push_back(i);
                    }
                }
                EXPECT_FALSE(list.Contains(At(removed)));
                EXPECT_EQ(list.Items(), Pointers(rest)) << "member " << removed << " of " << length << (readFirst ? ", read first" : "");
            }
        }
    }
}

TEST_F(LazilySortedLists, RemovingAPointerNotHeldChangesNothing)
{
    // The absent pointers lie below the first member, between members, and past the last one.
    for (const std::size_t absent : {0u, 5u, 10u, 30u})
    {
        List list;
        Fill(list, {2, 4, 6, 8, 12, 14, 16, 18});
        EXPECT_FALSE(list.Remove(At(absent)));
        EXPECT_EQ(list.Size(), 8u);
        EXPECT_EQ(list.Items(), Pointers({2, 4, 6, 8, 12, 14, 16, 18})) << absent;
    }
    List empty;
    EXPECT_FALSE(empty.Remove(At(1)));
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(LazilySortedLists, MovingAllMergesTheEntriesIntoTheTargetInAddressOrder)
{
    List source;
    Fill(source, {9, 7, 8});
    List after;
    Fill(after, {1, 2});
    // The source ends empty, and its unsorted entries join the target in address order.
    source.MoveAllTo(after);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_TRUE(source.Items().empty());
    EXPECT_EQ(after.Items(), Pointers({1, 2, 7, 8, 9}));

    List overlapping;
    Fill(overlapping, {1, 8});
    List moved;
    Fill(moved, {9, 7});
    // Slot 8 is held by both lists but appears once afterwards, giving four entries.
    moved.MoveAllTo(overlapping);
    EXPECT_EQ(overlapping.Items(), Pointers({1, 7, 8, 9}));

    List empty;
    // Moving into an empty list keeps all four entries, in order.
    overlapping.MoveAllTo(empty);
    EXPECT_EQ(empty.Items(), Pointers({1, 7, 8, 9}));
    EXPECT_EQ(empty.Size(), 4u);
}

// Appends, removals and reads in a random order, against an ordered set: the list holds what the
// set holds at every step, through its in-place appends, marked slots, waiting appends, merges on
// reading and merges of a list that is taken out of far more than it is read.
TEST_F(LazilySortedLists, AnyMixOfAppendsRemovalsAndReadsHoldsWhatAnOrderedSetHolds)
{
    // The fixed seed makes a failing step repeat. readEvery 7 merges often, while 1000 lets
    // appends and removals build up between reads.
    std::mt19937 random(46);
    for (const int readEvery : {7, 1000})
    {
        List list;
        std::set<int*> expected;
        for (int step = 0; step < 20'000; ++step)
        {
            int* item = At(random() % m_slots.size());
            if (random() % 2 == 0)
            {
                list.Append(item);
                expected.insert(item);
            }
            else
            {
                list.Remove(item);
                expected.erase(item);
            }
            // Contains and Size are checked at every step, not just after reads, so they must be
            // right while appends still wait to be merged.
            ASSERT_EQ(list.Contains(item), expected.contains(item)) << "step " << step;
            ASSERT_EQ(list.Size(), expected.size()) << "step " << step;
            if (step % readEvery == 0)
            {
                ASSERT_EQ(list.Items(), std::vector<int*>(expected.begin(), expected.end())) << "step " << step;
            }
        }
        EXPECT_EQ(list.Items(), std::vector<int*>(expected.begin(), expected.end()));
    }
}
} // namespace
