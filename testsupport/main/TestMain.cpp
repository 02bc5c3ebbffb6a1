// The main of every test program. Each test case needs a process of its own, because the
// factories refuse a second call for the life of a process. ctest already starts one process per
// case; a program started by hand with several cases selected runs each of them in a child
// process of its own and sums up, so `./build/tests/bedrock_tests` works as people expect, and so
// does --gtest_repeat: every repetition of a case is a run in a process of its own. A report asked
// for is gathered from the children's (GatheredReport.h). A run whose process ends before gtest
// has finished it fails, with or without a report asked for (PrematureExitFile.h). ctest's one
// case runs in a child as well (caseInChild), so that this holds for every run of the test suite;
// a single case started by hand runs in the program's own process, as a debugger wants it. Under
// ctest, a run that outlives the runner's deadline (caseDeadline) is killed and fails as timed out,
// before ctest's deadline could kill the runner and leave its temporary folder behind.
#include "CaseProcesses.h"
#include "GatheredReport.h"
#include "PrematureExitFile.h"
#include "SelectedCases.h"
#include "TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace
{
// What the runner hands a child: the one case it runs. Not a gtest flag, which gtest would refuse.
constexpr std::string_view childCase = "--hewmark_child_case=";

// Set to 1 in the environment, a single selected case runs in a child too: only there does the
// runner learn whether its run finished, which the program's own process cannot tell once it has
// ended. The build sets it for every test ctest runs.
constexpr const char* caseInChild = "HEWMARK_CASE_IN_CHILD";

bool SingleCaseInChild()
{
    const char* value = std::getenv(caseInChild);
    return value != nullptr && std::string_view(value) == "1";
}

// Whole seconds a run of a case may take before the runner kills it (CaseProcesses.h); none when
// the variable is not set. The build sets it for every test ctest runs, shorter than ctest's own.
constexpr const char* caseDeadline = "HEWMARK_CASE_DEADLINE";

std::chrono::seconds CaseDeadline()
{
    const char* value = std::getenv(caseDeadline);
    if (value == nullptr)
    {
        return {};
    }
    const std::string_view text(value);
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds <= 0)
    {
        throw std::runtime_error(std::string(caseDeadline) + " is to be a whole number of seconds above 0, not \"" +
                                 std::string(text) + "\".");
    }
    return std::chrono::seconds(seconds);
}

bool AsksForHelp(const std::vector<std::string>& arguments)
{
    for (const auto& argument : arguments)
    {
        if (argument == "--help" || argument == "-h" || argument == "-?" || argument == "/?")
        {
            return true;
        }
    }
    return false;
}

// The case a child of the runner is to run, or empty in a program not started by the runner.
std::string CaseOfChild(const std::vector<std::string>& arguments)
{
    for (const auto& argument : arguments)
    {
        if (argument.starts_with(childCase))
        {
            return argument.substr(childCase.size());
        }
    }
    return {};
}

// The child gets the caller's arguments, but only its own test and no flags that would run it
// several times or write one report over another.
std::vector<std::string> ChildArguments(const std::vector<std::string>& arguments, const std::string& test,
                                        const Test::GatheredReport& report)
{
    std::vector<std::string> child{arguments.front(), std::string(childCase) + test};
    for (std::size_t index = 1; index < arguments.size(); ++index)
    {
        const auto& argument = arguments[index];
        const bool dropped = argument.starts_with("--gtest_filter") || argument.starts_with("--gtest_repeat") ||
                             argument.starts_with("--gtest_shuffle") || argument.starts_with("--gtest_output");
        if (!dropped)
        {
            child.push_back(argument);
        }
    }
    std::ranges::copy(report.ChildArguments(), std::back_inserter(child));
    return child;
}

// Tells a harness that sharding is understood, as gtest does; left to the children, it would not be
// told by a shard that runs none.
void TouchShardStatusFile()
{
    const char* file = std::getenv("GTEST_SHARD_STATUS_FILE");
    if (file != nullptr && !std::ofstream(file))
    {
        throw std::runtime_error("The shard status file " + std::string(file) + " could not be written.");
    }
}

// Runs every selected test repeat times, each run in a child, and sums up; once a signal has
// stopped the runner, returns at once and sums up nothing.
int RunInChildren(Test::CaseProcesses& processes, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& tests, int repeat)
{
    const Test::TemporaryFolder folder("hewmark-runs-");
    const Test::PrematureExitFile unfinished(folder.Path() / "unfinished");
    Test::GatheredReport report(GTEST_FLAG_GET(output), arguments.front(), folder.Path());
    // Failed runs by test, in the order the tests were selected.
    std::vector<std::pair<std::string, int>> failed;
    for (int round = 0; repeat < 0 || round < repeat; ++round)
    {
        for (const auto& test : tests)
        {
            const auto end = processes.Run(ChildArguments(arguments, test, report), unfinished);
            if (processes.Stopped())
            {
                return 1;
            }
            if (!end.finished)
            {
                // gtest's output of the run breaks off without a word on the case.
                std::cout << "[  FAILED  ] " << test << ": its process " << end.Described() << ".\n";
            }
            if (report.Add(test, end))
            {
                continue;
            }
            const auto known = std::ranges::find(failed, test, &std::pair<std::string, int>::first);
            if (known == failed.end())
            {
                failed.emplace_back(test, 1);
            }
            else
            {
                ++known->second;
            }
        }
        // Each round, so that a run repeated for ever leaves a report as well.
        report.Write();
    }
    if (repeat == 1)
    {
        std::cout << "\n[==========] " << tests.size() << " tests ran, each in a process of its own.\n"
                  << "[  PASSED  ] " << tests.size() - failed.size() << " tests.\n";
    }
    else
    {
        std::cout << "\n[==========] " << tests.size() << " tests ran " << repeat
                  << " times each, every run in a process of its own.\n"
                  << "[  PASSED  ] " << tests.size() - failed.size() << " tests in every run.\n";
    }
    for (const auto& [test, runs] : failed)
    {
        std::cout << "[  FAILED  ] " << test;
        if (repeat != 1)
        {
            std::cout << " (" << runs << " of " << repeat << " runs)";
        }
        std::cout << "\n";
    }
    return failed.empty() ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv, argv + argc);
    const std::string child = CaseOfChild(arguments);
    testing::InitGoogleMock(&argc, argv);
    if (!child.empty())
    {
        // gtest takes its flags from the environment as well, which the child inherits: a repeat
        // count there made every child start children of its own, each of which did the same.
        GTEST_FLAG_SET(filter, child);
        GTEST_FLAG_SET(repeat, 1);
        GTEST_FLAG_SET(shuffle, false);
        // The runner has chosen the case by its shard; sharded again, the one case is in the
        // first shard only, and every other shard's child ran nothing and passed.
        for (const char* sharding : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        {
            unsetenv(sharding);
        }
        return RUN_ALL_TESTS();
    }
    // gtest itself refuses sharding variables it cannot use, and runs alone what it can run in one
    // process.
    const auto shard = Test::ShardOfEnvironment();
    if (!shard || GTEST_FLAG_GET(list_tests) || AsksForHelp(arguments))
    {
        return RUN_ALL_TESTS();
    }
    const auto tests = Test::SelectedCases(*shard);
    // A negative count repeats for ever, as in gtest.
    const int repeat = GTEST_FLAG_GET(repeat);
    if (tests.empty() || (tests.size() == 1 && repeat == 1 && !SingleCaseInChild()))
    {
        return RUN_ALL_TESTS();
    }
    try
    {
        TouchShardStatusFile();
        if (shard->total > 1)
        {
            std::cout << "Note: This is test shard " << shard->index + 1 << " of " << shard->total << ".\n";
        }
        Test::CaseProcesses processes(CaseDeadline());
        const int result = RunInChildren(processes, arguments, tests, repeat);
        processes.EndIfStopped();
        return result;
    }
    catch (const std::exception& error)
    {
        std::cerr << "\n[  ERROR   ] " << error.what() << "\n";
        return 1;
    }
}
