/*
 * Checks that a FlatMap keyed by std::string with TransparentNameHash takes string_view keys for
 * Find and Erase. Setting a key again replaces its value, lookups are case-sensitive, and Erase
 * reports whether anything went.
 */
#include "TransparentNameHash.h"

#include <common/FlatMap.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Vulkan
{
namespace
{
TEST(TransparentNameHash, AFlatMapOfNamesFindsOneByViewWithoutMakingAString)
{
    Common::FlatMap<std::string, int, TransparentNameHash> map;
    map.Set("Crane", 1);
    map.Set("Depot", 2);
    map.Set("Crane", 3);

    EXPECT_EQ(map.Size(), 2u);
    ASSERT_NE(map.Find(std::string_view("Crane")), nullptr);
    EXPECT_EQ(*map.Find(std::string_view("Crane")), 3);
    EXPECT_EQ(map.Find(std::string_view("crane")), nullptr);
    EXPECT_TRUE(map.Erase(std::string_view("Depot")));
    EXPECT_FALSE(map.Erase(std::string_view("Depot")));
    EXPECT_EQ(map.Size(), 1u);
}
} // namespace
} // namespace Vulkan
