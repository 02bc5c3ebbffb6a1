#include <common/FlatMap.h>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace Common
{
namespace
{
// Sets, insertions that keep a held value, erasures (plain and conditional) and look-ups in a
// random order, against an ordered map: many keys share a home slot (indices that count up, a table
// that grows from 8), so erasures shift runs of entries back and wrap round the end of the table.
TEST(FlatMap, AnyMixOfSetsErasuresAndLookUpsHoldsWhatAnOrderedMapHolds)
{
    std::mt19937 random(46);
    FlatMap<std::uint64_t, int> map;
    std::map<std::uint64_t, int> expected;
    for (int step = 0; step < 50'000; ++step)
    {
        const std::uint64_t key = random() % 3000;
        switch (random() % 5)
        {
        case 3:
        {
            // Erased only where the value asks for it.
            const auto wanted = expected.find(key);
            const bool erases = wanted != expected.end() && wanted->second % 2 == 0;
            ASSERT_EQ(map.EraseIf(key, [](int value) { return value % 2 == 0; }), erases) << "step " << step;
            if (erases)
            {
                expected.erase(wanted);
            }
            break;
        }
        case 0:
            map.Set(key, step);
            expected[key] = step;
            break;
        case 4:
        {
            const auto [held, added] = map.TryEmplace(key, step);
            const auto [wanted, inserted] = expected.try_emplace(key, step);
            ASSERT_EQ(added, inserted) << "step " << step;
            ASSERT_EQ(held, wanted->second) << "step " << step;
            break;
        }
        case 1:
            ASSERT_EQ(map.Erase(key), expected.erase(key) != 0) << "step " << step;
            break;
        default:
            const int* found = map.Find(key);
            const auto wanted = expected.find(key);
            ASSERT_EQ(found != nullptr, wanted != expected.end()) << "step " << step;
            if (found != nullptr)
            {
                ASSERT_EQ(*found, wanted->second) << "step " << step;
            }
        }
        ASSERT_EQ(map.Size(), expected.size()) << "step " << step;
    }
    std::map<std::uint64_t, int> held;
    map.ForEach([&](std::uint64_t key, int value) { held[key] = value; });
    EXPECT_EQ(held, expected);
    map.Clear();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.Find(std::uint64_t{1}), nullptr);
    // Filled again in the slots it kept.
    map.Set(std::uint64_t{1}, 10);
    map.Set(std::uint64_t{2}, 20);
    ASSERT_NE(map.Find(std::uint64_t{2}), nullptr);
    EXPECT_EQ(*map.Find(std::uint64_t{2}), 20);
    EXPECT_EQ(map.Size(), 2u);
}
} // namespace
} // namespace Common
