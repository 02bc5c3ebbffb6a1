#include "pools/LazilySortedList.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

namespace
{
using List = Vulkan::LazilySortedList<int>;

class LazilySortedLists : public ::testing::Test
{
protected:
    // Pointers whose address order is their index order.
    int* At(std::size_t index) { return &m_slots[index]; }
    List Of(const std::vector<std::size_t>& indices)
    {
        List list;
        for (const std::size_t index : indices)
        {
            list.Append(At(index));
        }
        return list;
    }
    std::vector<int*> Pointers(const std::vector<std::size_t>& indices)
    {
        std::vector<int*> pointers;
        for (const std::size_t index : indices)
        {
            pointers.push_back(At(index));
        }
        return pointers;
    }

    std::array<int, 32> m_slots{};
};

TEST_F(LazilySortedLists, AppendingKeepsTrackOfAddressOrder)
{
    struct Case
    {
        std::vector<std::size_t> appended;
        bool sorted;
    };
    const Case cases[] = {
        {{3}, true},
        {{3, 4, 9}, true},
        {{3, 9, 4}, false},
        {{3, 3}, false},
        // Once out of order, an ascending tail does not make it sorted again.
        {{4, 3, 5, 6}, false},
    };
    for (const Case& c : cases)
    {
        const List list = Of(c.appended);
        EXPECT_EQ(list.IsSorted(), c.sorted) << "after " << c.appended.size() << " appends";
        EXPECT_EQ(list.Items(), Pointers(c.appended)) << "appending never reorders";
    }
}

TEST_F(LazilySortedLists, RemovalFindsEveryMemberOfListsLongAndShortAndKeepsTheRestInOrder)
{
    for (std::size_t length = 1; length <= 20; ++length)
    {
        for (std::size_t removed = 0; removed < length; ++removed)
        {
            std::vector<std::size_t> descending;
            for (std::size_t i = length; i-- > 0;)
            {
                descending.push_back(i);
            }
            List list = Of(descending);
            list.Remove(At(removed));

            std::vector<std::size_t> rest;
            for (std::size_t i = 0; i < length; ++i)
            {
                if (i != removed)
                {
                    rest.push_back(i);
                }
            }
            EXPECT_EQ(list.Items(), Pointers(rest)) << "member " << removed << " of " << length;
            EXPECT_TRUE(list.IsSorted());
        }
    }
}

TEST_F(LazilySortedLists, RemovingAPointerNotHeldChangesNothing)
{
    for (const std::size_t absent : {0u, 5u, 10u, 30u})
    {
        List list = Of({2, 4, 6, 8, 12, 14, 16, 18});
        list.Remove(At(absent));
        EXPECT_EQ(list.Items(), Pointers({2, 4, 6, 8, 12, 14, 16, 18})) << absent;
    }
    List empty;
    empty.Remove(At(1));
    EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(LazilySortedLists, MovingAllAppendsTheSortedEntriesAndKeepsTheTargetsFlagRight)
{
    List source = Of({9, 7, 8});
    List after = Of({1, 2});
    source.MoveAllTo(after);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(after.Items(), Pointers({1, 2, 7, 8, 9}));
    EXPECT_TRUE(after.IsSorted());

    List overlapping = Of({1, 8});
    Of({9, 7}).MoveAllTo(overlapping);
    EXPECT_EQ(overlapping.Items(), Pointers({1, 8, 7, 9}));
    EXPECT_FALSE(overlapping.IsSorted());
}
} // namespace
