#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace
{
using testing::HasSubstr;
using testing::Not;

struct Run
{
    int exitCode;
    std::string output;
};

Run RunProbe(const std::string& environment, const std::string& arguments)
{
    const std::string command = environment + " " + TEST_MAIN_PROBE + " " + arguments + " 2>&1";
    Run run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        return run;
    }
    char buffer[4096];
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    {
        run.output.append(buffer, read);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
} // namespace

TEST(TestMain, RunsEverySelectedCaseInAProcessOfItsOwn)
{
    const auto run = RunProbe("", "");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("3 tests ran, each in a process of its own."));
    EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 3 tests."));
}

TEST(TestMain, NamesTheFailedCasesAndFails)
{
    const auto run = RunProbe("TEST_MAIN_PROBE_FAIL=1", "--gtest_filter='*Second:*Fails*'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("2 tests ran"));
    EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] OncePerProcess.FailsOnRequest\n"));
    EXPECT_THAT(run.output, Not(HasSubstr("OncePerProcess.First")));
}

TEST(TestMain, ListsAndRunsASingleCaseInItsOwnProcess)
{
    const auto list = RunProbe("", "--gtest_list_tests");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.output, "OncePerProcess.\n  First\n  Second\n  FailsOnRequest\n");

    const auto single = RunProbe("", "--gtest_filter=OncePerProcess.Second");
    EXPECT_EQ(single.exitCode, 0) << single.output;
    EXPECT_THAT(single.output, Not(HasSubstr("each in a process of its own")));
}

// Repeated in one process, the second run of a case met the resource the first had taken.
TEST(TestMain, RepeatsEveryRunInAProcessOfItsOwn)
{
    const auto single = RunProbe("", "--gtest_filter=OncePerProcess.Second --gtest_repeat=3");
    EXPECT_EQ(single.exitCode, 0) << single.output;
    EXPECT_THAT(single.output, HasSubstr("1 tests ran 3 times each, every run in a process of its own."));

    const auto failing = RunProbe("TEST_MAIN_PROBE_FAIL=1", "--gtest_repeat=2");
    EXPECT_EQ(failing.exitCode, 1) << failing.output;
    EXPECT_THAT(failing.output, HasSubstr("[  PASSED  ] 2 tests in every run."));
    EXPECT_THAT(failing.output, HasSubstr("[  FAILED  ] OncePerProcess.FailsOnRequest (2 of 2 runs)\n"));
}
