// The model's hash multimap against the standard one, with many values per key and long runs of
// neighbouring slots, through growth and erasures that close gaps across the array's end.
#include "BlockTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace
{
std::vector<int> ValuesOf(const Model::BlockTable<int>& table, std::uint64_t key)
{
    std::vector<int> values;
    table.ForEach(key, [&values](int value) {
        values.push_back(value);
        return true;
    });
    std::sort(values.begin(), values.end());
    return values;
}

TEST(BlockTable, HoldsWhatAMultimapHoldsThroughInsertsAndErasures)
{
    std::mt19937 random(777);
    // Keys by the thousand, each also the home of several values, and the largest key the table
    // takes; runs meet, and some cross the end of the array.
    constexpr std::uint64_t Keys = 3000;
    std::uniform_int_distribution<std::uint64_t> key(0, Keys);
    std::uniform_int_distribution<int> value(0, 3);
    Model::BlockTable<int> table;
    std::multimap<std::uint64_t, int> expected;
    const auto KeyOf = [](std::uint64_t index) {
        return index == Keys ? Model::BlockTable<int>::NoKey - 1 : index * 0x1000'0000'0001ull;
    };
    const auto drawKey = [&] {
        const auto drawn = key(random);
        return KeyOf(drawn);
    };

    for (int step = 0; step < 40000; ++step)
    {
        const auto k = drawKey();
        const int v = value(random);
        if (step % 3 != 2 || step < 3000)
        {
            table.Insert(k, v);
            expected.emplace(k, v);
        }
        else
        {
            const auto [begin, end] = expected.equal_range(k);
            const auto found = std::find_if(begin, end, [v](const auto& entry) { return entry.second == v; });
            ASSERT_EQ(table.EraseFirst(k, [v](int held) { return held == v; }), found != end) << "step " << step;
            if (found != end)
            {
                expected.erase(found);
            }
        }
        if (step % 997 == 0)
        {
            ASSERT_EQ(table.Size(), expected.size());
            for (std::uint64_t index = 0; index <= Keys; ++index)
            {
                const auto probe = KeyOf(index);
                std::vector<int> values;
                const auto [begin, end] = expected.equal_range(probe);
                for (auto entry = begin; entry != end; ++entry)
                {
                    values.push_back(entry->second);
                }
                std::sort(values.begin(), values.end());
                ASSERT_EQ(ValuesOf(table, probe), values) << "key " << probe << ", step " << step;
            }
        }
    }
    std::size_t counted = 0;
    table.ForEachValue([&counted](int) {
        ++counted;
        return true;
    });
    EXPECT_EQ(counted, expected.size());
}

TEST(BlockTable, AnEmptyTableFindsAndErasesNothing)
{
    Model::BlockTable<int> table;
    EXPECT_TRUE(ValuesOf(table, 5).empty());
    EXPECT_FALSE(table.EraseFirst(5, [](int) { return true; }));
    EXPECT_EQ(table.Size(), 0u);
}
} // namespace
