// A test program whose cases each take a resource that a process hands out once, as the
// factories do; one more case fails when TEST_MAIN_PROBE_FAIL is set, and ends its process when it
// is "abort". Each case appends its process id and its name to the file TEST_MAIN_PROBE_RUNS names,
// if any, so that a test can count the runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace
{
bool TakeOnce()
{
    if (const char* runs = std::getenv("TEST_MAIN_PROBE_RUNS"))
    {
        std::ofstream(runs, std::ios::app) << getpid() << " "
                                           << testing::UnitTest::GetInstance()->current_test_info()->name() << "\n";
    }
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
    const char* fail = std::getenv("TEST_MAIN_PROBE_FAIL");
    if (fail != nullptr && std::string_view(fail) == "abort")
    {
        std::abort();
    }
    EXPECT_EQ(fail, nullptr);
}
