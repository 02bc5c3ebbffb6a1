// A test program whose cases each take a resource that a process hands out once, as the
// factories do; one more case fails when TEST_MAIN_PROBE_FAIL is set, or, for some of its values,
// ends its process in a way a runner must not take for a pass, or stops the runner. Each case
// appends its process id and its name to the file TEST_MAIN_PROBE_RUNS names, if any, so that a
// test can count the runs.
#include <gtest/gtest.h>

#include <csignal>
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
    const std::string_view ending = fail == nullptr ? "" : fail;
    if (ending == "abort")
    {
        std::abort();
    }
    if (ending == "exit-0-before-report")
    {
        _exit(0);
    }
    if (ending == "interrupt-runner" || ending == "terminate-runner")
    {
        // The runner leads the process group it was started in; it is to pass the signal on.
        kill(getpgrp(), ending == "interrupt-runner" ? SIGINT : SIGTERM);
        sleep(60);
    }
    if (ending == "exit-23-after-report")
    {
        // As LeakSanitizer or a failing static destructor does, once gtest has reported a pass.
        std::atexit([] { _exit(23); });
        return;
    }
    EXPECT_EQ(fail, nullptr);
}
