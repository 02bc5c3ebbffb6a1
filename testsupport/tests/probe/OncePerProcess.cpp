// A test program whose cases each take a resource that a process hands out once, as the
// factories do; one more case fails when TEST_MAIN_PROBE_FAIL is set.
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
bool TakeOnce()
{
    static int calls = 0;
    return ++calls == 1;
}
} // namespace

TEST(OncePerProcess, First)
{
    EXPECT_TRUE(TakeOnce());
}

TEST(OncePerProcess, Second)
{
    EXPECT_TRUE(TakeOnce());
}

TEST(OncePerProcess, FailsOnRequest)
{
    EXPECT_TRUE(TakeOnce());
    EXPECT_EQ(std::getenv("TEST_MAIN_PROBE_FAIL"), nullptr);
}
