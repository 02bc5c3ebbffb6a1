#include <testsupport/ChildProcess.h>
#include <testsupport/TempInstallation.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Were the runner's children to start children of their own, as they did with a repeat count in
// the environment, the run would end with the processes it was allowed at once. gtest's variables
// of the caller would change what the probe runs and where it writes its report, so the probe sees
// only those of the environment given; nor does it see the premature-exit file of this test's
// runner, which a probe run in one process would remove before this case has finished, nor the
// build's wish that a single case run in a child, nor the build's deadline of a case.
// launcher, if given, starts the probe; probe is the program, or a copy of it.
::Test::GroupRun RunProbe(const std::vector<std::string>& environment, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& launcher = {},
                          const std::filesystem::path& probe = TEST_MAIN_PROBE)
{
    std::vector<std::string> command(launcher);
    command.push_back(probe.string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    auto run = ::Test::RunInProcessGroup(
        command,
        ::Test::CallersEnvironment(environment, {"GTEST_", "TEST_PREMATURE_EXIT_FILE=", "HEWMARK_CASE_IN_CHILD=",
                                                 "HEWMARK_CASE_DEADLINE="}),
        std::chrono::seconds(30), 8);
    EXPECT_EQ(run.stopped, "") << run.output;
    return run;
}

// The runs the probe recorded: the process and the case of each.
struct ProbeRun
{
    std::string process;
    std::string test;
};

std::vector<ProbeRun> ProbeRuns(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::vector<ProbeRun> runs;
    for (ProbeRun run; stream >> run.process >> run.test;)
    {
        runs.push_back(run);
    }
    return runs;
}

// A report as its readers take it: the totals it states, and every entry of a case with the
// failures it holds and those its suite's entry counts.
struct ReportedRun
{
    std::string test;
    std::vector<std::string> failures;
    int suiteFailures = 0;
};

struct Report
{
    int tests = -1;
    int failures = -1;
    std::vector<ReportedRun> runs;
};

// The names under which gtest's two formats hold the same things. In XML the entries of a kind are
// elements with its name; in JSON they are the items of the list of that name.
struct ReportShape
{
    std::string_view extension;
    bool listed;
    std::string root;
    std::string attributes;
    std::string suites;
    std::string cases;
    std::string failures;
    std::string message;
};

const ReportShape reportShapes[] = {
    {".xml", false, "testsuites", "<xmlattr>.", "testsuite", "testcase", "failure", "<xmlattr>.message"},
    {".json", true, "", "", "testsuites", "testsuite", "failures", "failure"},
};

using Tree = boost::property_tree::ptree;

std::vector<const Tree*> Entries(const ReportShape& shape, const Tree& node, const std::string& kind)
{
    static const Tree none;
    std::vector<const Tree*> entries;
    for (const auto& [name, child] : shape.listed ? node.get_child(kind, none) : node)
    {
        if (shape.listed || name == kind)
        {
            entries.push_back(&child);
        }
    }
    return entries;
}

// An unreadable or missing report fails the test and reads as one without totals or entries.
Report ReadReport(const std::filesystem::path& file)
{
    Report report;
    const auto shape = std::ranges::find(reportShapes, file.extension().string(), &ReportShape::extension);
    try
    {
        if (shape == std::end(reportShapes))
        {
            throw boost::property_tree::ptree_error("gtest writes no report of this kind");
        }
        Tree tree;
        shape->listed ? boost::property_tree::read_json(file.string(), tree)
                      : boost::property_tree::read_xml(file.string(), tree);
        const Tree& root = shape->root.empty() ? tree : tree.get_child(shape->root);
        report.tests = root.get<int>(shape->attributes + "tests");
        report.failures = root.get<int>(shape->attributes + "failures");
        for (const Tree* suite : Entries(*shape, root, shape->suites))
        {
            for (const Tree* testCase : Entries(*shape, *suite, shape->cases))
            {
                ReportedRun run{suite->get<std::string>(shape->attributes + "name") + "." +
                                    testCase->get<std::string>(shape->attributes + "name"),
                                {},
                                suite->get<int>(shape->attributes + "failures")};
                for (const Tree* failure : Entries(*shape, *testCase, shape->failures))
                {
                    run.failures.push_back(failure->get<std::string>(shape->message));
                }
                report.runs.push_back(run);
            }
        }
    }
    catch (const boost::property_tree::ptree_error& error)
    {
        ADD_FAILURE() << "The report " << file << " could not be read: " << error.what();
    }
    return report;
}

// The runner's tests run under gtest's variables as a caller may set them, a report folder among
// them, where the probe must leave nothing.
class TestMain : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::pair<const char*, std::string> callers[] = {
            {"GTEST_REPEAT", "2"},
            {"GTEST_FILTER", "TestMain.*"},
            {"GTEST_OUTPUT", "xml:" + m_callersReports.Root().string() + "/"},
            {"GTEST_TOTAL_SHARDS", "3"},
            {"GTEST_SHARD_INDEX", "2"},
        };
        for (const auto& [name, value] : callers)
        {
            const char* previous = std::getenv(name);
            m_previous.emplace_back(name, previous == nullptr ? std::nullopt : std::optional<std::string>(previous));
            setenv(name, value.c_str(), 1);
        }
    }

    void TearDown() override
    {
        for (const auto& [name, previous] : m_previous)
        {
            if (previous)
            {
                setenv(name, previous->c_str(), 1);
            }
            else
            {
                unsetenv(name);
            }
        }
        EXPECT_TRUE(std::filesystem::is_empty(m_callersReports.Root()))
            << "the probe wrote a report into the caller's report folder";
    }

private:
    const ::Test::TempInstallation m_callersReports{::Test::TempInstallation::Layout::Empty};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_previous;
};
} // namespace

TEST_F(TestMain, RunsEverySelectedCaseInAProcessOfItsOwn)
{
    const auto run = RunProbe({}, {});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("3 tests ran, each in a process of its own."));
    EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 3 tests."));
}

TEST_F(TestMain, NamesTheFailedCasesAndFails)
{
    const auto run = RunProbe({"TEST_MAIN_PROBE_FAIL=1"}, {"--gtest_filter=*Second:*Fails*"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("2 tests ran"));
    EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] OncePerProcess.FailsOnRequest\n"));
    EXPECT_THAT(run.output, Not(HasSubstr("OncePerProcess.First")));
}

TEST_F(TestMain, ListsAndRunsASingleCaseInItsOwnProcess)
{
    const auto list = RunProbe({}, {"--gtest_list_tests"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.output, "OncePerProcess.\n  First\n  Second\n  FailsOnRequest\n");

    const auto single = RunProbe({}, {"--gtest_filter=OncePerProcess.Second"});
    EXPECT_EQ(single.exitCode, 0) << single.output;
    EXPECT_THAT(single.output, Not(HasSubstr("each in a process of its own")));
}

// ctest starts every case alone: run in the program's own process, a case that ended it with 0
// before gtest had finished its run passed, since nothing was left to tell.
TEST_F(TestMain, AsCtestRunsItASingleCaseRunsInAChildAndFailsWhenItsRunDoesNotFinish)
{
    const auto passing = RunProbe({"HEWMARK_CASE_IN_CHILD=1"}, {"--gtest_filter=OncePerProcess.Second"});
    EXPECT_EQ(passing.exitCode, 0) << passing.output;
    EXPECT_THAT(passing.output, HasSubstr("1 tests ran, each in a process of its own.\n[  PASSED  ] 1 tests."));

    const auto unfinished = RunProbe({"HEWMARK_CASE_IN_CHILD=1", "TEST_MAIN_PROBE_FAIL=exit-0-before-report"},
                                     {"--gtest_filter=OncePerProcess.FailsOnRequest"});
    EXPECT_EQ(unfinished.exitCode, 1) << unfinished.output;
    EXPECT_THAT(unfinished.output, HasSubstr("[  FAILED  ] OncePerProcess.FailsOnRequest: its process exited with "
                                             "code 0 before its run finished.\n"));
}

// Repeated in one process, the second run of a case met the resource the first had taken.
TEST_F(TestMain, RepeatsEveryRunInAProcessOfItsOwn)
{
    const auto single = RunProbe({}, {"--gtest_filter=OncePerProcess.Second", "--gtest_repeat=3"});
    EXPECT_EQ(single.exitCode, 0) << single.output;
    EXPECT_THAT(single.output, HasSubstr("1 tests ran 3 times each, every run in a process of its own."));

    const auto failing = RunProbe({"TEST_MAIN_PROBE_FAIL=1"}, {"--gtest_repeat=2"});
    EXPECT_EQ(failing.exitCode, 1) << failing.output;
    EXPECT_THAT(failing.output, HasSubstr("[  PASSED  ] 2 tests in every run."));
    EXPECT_THAT(failing.output, HasSubstr("[  FAILED  ] OncePerProcess.FailsOnRequest (2 of 2 runs)\n"));
}

// gtest takes its flags from the environment as well, which every child inherits: with
// GTEST_REPEAT there, each child saw a repeat count for its one case and started children of its
// own, each of which did the same, without end.
TEST_F(TestMain, AChildRunsItsOneCaseOnceWhateverGtestsEnvironmentSays)
{
    struct Setting
    {
        std::vector<std::string> environment;
        std::vector<std::string> arguments;
    };
    const Setting settings[] = {
        {{"GTEST_REPEAT=2"}, {"--gtest_filter=*First:*Second"}},
        {{"GTEST_REPEAT=2", "GTEST_SHUFFLE=1", "GTEST_FILTER=*First:*Second"}, {}},
        {{"GTEST_FILTER=*First:*Second"}, {"--gtest_repeat=2"}},
    };
    for (auto setting : settings)
    {
        SCOPED_TRACE(testing::PrintToString(setting.environment));
        const ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
        setting.environment.push_back("TEST_MAIN_PROBE_RUNS=" + (folder / "runs").string());

        const auto run = RunProbe(setting.environment, setting.arguments);

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("2 tests ran 2 times each"));
        const auto runs = ProbeRuns(folder / "runs");
        EXPECT_EQ(runs.size(), 4u);
        std::set<std::string> processes;
        std::ranges::transform(runs, std::inserter(processes, processes.end()), &ProbeRun::process);
        EXPECT_EQ(processes.size(), runs.size()) << "a process ran more than one case";
    }
}

// Every child wrote the report asked for in the environment over the one before it, so that it
// held the last run only; a case whose process ended abruptly wrote none at all. A case whose
// process ended with 0 but left no report passed, and one whose process failed after its report
// was in the report as passed. A case whose process ended with 0 before gtest had finished its run
// passed when no report was asked for.
TEST_F(TestMain, TheSummaryTheExitCodeAndOneReportOfEveryRunAgree)
{
    const ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
    const std::string xml = "--gtest_output=xml:" + (folder / "reports/run.xml").string();
    const std::string json = "--gtest_output=json:" + (folder / "reports/run.json").string();
    const std::string exitedEarly = "exited with code 0 before its run finished";
    struct Request
    {
        const char* label;
        std::vector<std::string> environment;
        std::vector<std::string> arguments;
        std::string file; // the report asked for, if one is
        std::string failure; // in the report's entry of the failed run
        std::string ending; // how the failed run's process ended, if the runner tells it
    };
    const Request requests[] = {
        {"XML, by argument",
         {"TEST_MAIN_PROBE_FAIL=1"},
         {xml},
         "reports/run.xml",
         "Expected equality of these values",
         ""},
        {"JSON into a folder, by the environment",
         {"TEST_MAIN_PROBE_FAIL=1", "GTEST_OUTPUT=json:" + folder.Root().string() + "/"},
         {},
         "test_main_probe.json",
         "Expected equality of these values",
         ""},
        {"a case whose process ends abruptly",
         {"TEST_MAIN_PROBE_FAIL=abort"},
         {xml},
         "reports/run.xml",
         "The case's process was ended by signal 6 (Aborted) before its run finished and left no report.",
         "was ended by signal 6 (Aborted) before its run finished"},
        {"no report, a case whose process ends with 0 before its run finishes",
         {"TEST_MAIN_PROBE_FAIL=exit-0-before-report"},
         {},
         "",
         "",
         exitedEarly},
        {"XML, a case whose process ends with 0 before its run finishes",
         {"TEST_MAIN_PROBE_FAIL=exit-0-before-report"},
         {xml},
         "reports/run.xml",
         "The case's process " + exitedEarly + " and left no report.",
         exitedEarly},
        {"JSON, a case whose process ends with 0 before its run finishes",
         {"TEST_MAIN_PROBE_FAIL=exit-0-before-report"},
         {json},
         "reports/run.json",
         "The case's process " + exitedEarly + " and left no report.",
         exitedEarly},
        {"XML, a case whose process fails after its report", {"TEST_MAIN_PROBE_FAIL=exit-23-after-report"}, {xml},
         "reports/run.xml", "The case's process exited with code 23 after its report.", ""},
        {"JSON, a case whose process fails after its report", {"TEST_MAIN_PROBE_FAIL=exit-23-after-report"}, {json},
         "reports/run.json", "The case's process exited with code 23 after its report.", ""},
    };
    for (const auto& request : requests)
    {
        SCOPED_TRACE(request.label);
        auto arguments = request.arguments;
        arguments.push_back("--gtest_repeat=2");

        const auto run = RunProbe(request.environment, arguments);

        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 2 tests in every run.\n"
                                          "[  FAILED  ] OncePerProcess.FailsOnRequest (2 of 2 runs)\n"));
        const std::string told = "[  FAILED  ] OncePerProcess.FailsOnRequest: its process ";
        if (request.ending.empty())
        {
            EXPECT_THAT(run.output, Not(HasSubstr(told)));
        }
        else
        {
            EXPECT_THAT(run.output, HasSubstr(told + request.ending + ".\n"));
        }
        if (request.file.empty())
        {
            continue;
        }
        const auto report = ReadReport(folder / request.file);
        EXPECT_EQ(report.tests, 6);
        EXPECT_EQ(report.failures, 2);
        std::multiset<std::string> entries;
        for (const auto& entry : report.runs)
        {
            SCOPED_TRACE(entry.test);
            entries.insert(entry.test);
            const bool failing = entry.test == "OncePerProcess.FailsOnRequest";
            EXPECT_EQ(entry.suiteFailures, failing ? 1 : 0);
            if (failing)
            {
                EXPECT_THAT(entry.failures, Contains(HasSubstr(request.failure)));
            }
            else
            {
                EXPECT_THAT(entry.failures, IsEmpty());
            }
        }
        EXPECT_EQ(entries, (std::multiset<std::string>{"OncePerProcess.First", "OncePerProcess.First",
                                                       "OncePerProcess.Second", "OncePerProcess.Second",
                                                       "OncePerProcess.FailsOnRequest",
                                                       "OncePerProcess.FailsOnRequest"}));
    }
}

// Sharded, the runner ran every selected case in every shard, in a child that applied the sharding
// to its one-case filter: the case was always in the first shard, the other shards ran nothing and
// passed, their reports counting each such run as a failure.
TEST_F(TestMain, EveryCaseRunsInExactlyOneShard)
{
    // gtest's rule: the i-th selected case belongs to shard i modulo the shards.
    const std::multiset<std::string> shards[] = {{"First", "FailsOnRequest"}, {"Second"}};
    for (const int repeat : {1, 2})
    {
        for (std::size_t shard = 0; shard < std::size(shards); ++shard)
        {
            SCOPED_TRACE("shard " + std::to_string(shard) + ", repeat " + std::to_string(repeat));
            const ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
            const auto report = folder / "report.xml";

            const auto run = RunProbe({"GTEST_TOTAL_SHARDS=" + std::to_string(std::size(shards)),
                                       "GTEST_SHARD_INDEX=" + std::to_string(shard),
                                       "TEST_MAIN_PROBE_RUNS=" + (folder / "runs").string()},
                                      {"--gtest_repeat=" + std::to_string(repeat),
                                       "--gtest_output=xml:" + report.string()});

            EXPECT_EQ(run.exitCode, 0) << run.output;
            std::multiset<std::string> expected;
            for (int round = 0; round < repeat; ++round)
            {
                expected.insert(shards[shard].begin(), shards[shard].end());
            }
            std::multiset<std::string> ran;
            std::ranges::transform(ProbeRuns(folder / "runs"), std::inserter(ran, ran.end()), &ProbeRun::test);
            EXPECT_EQ(ran, expected);
            EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] " + std::to_string(shards[shard].size()) + " test"));
            const auto reported = ReadReport(report);
            EXPECT_EQ(reported.tests, static_cast<int>(expected.size()));
            EXPECT_EQ(reported.failures, 0);
            std::multiset<std::string> entries;
            std::ranges::transform(reported.runs, std::inserter(entries, entries.end()), [](const ReportedRun& entry) {
                return entry.test.substr(entry.test.find('.') + 1);
            });
            EXPECT_EQ(entries, expected);
        }
    }
}

// Ended by SIGINT or SIGTERM, the runner left its folder of the cases' reports behind and the
// running case to itself; a signal that came between two cases started the next one.
TEST_F(TestMain, AStoppedRunnerStopsTheRunningCaseStartsNoOtherAndLeavesNoTemporaryFiles)
{
    const std::pair<const char*, int> stops[] = {
        {"interrupt-runner", SIGINT},
        {"terminate-runner", SIGTERM},
        {"interrupt-runner-between-cases", SIGINT},
        {"terminate-runner-between-cases", SIGTERM},
    };
    for (const auto& [stop, signal] : stops)
    {
        SCOPED_TRACE(stop);
        const ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
        std::filesystem::create_directory(folder / "tmp");
        // A copy, for the probe may make its program unexecutable.
        std::filesystem::copy_file(TEST_MAIN_PROBE, folder / "probe");

        // Every line the runner writes reaches the output at once, also when a signal ends it next.
        // stdbuf preloads its library ahead of the sanitizer's runtime, which the sanitizer build
        // then has to be told to accept.
        const auto run = RunProbe({"TEST_MAIN_PROBE_FAIL=" + std::string(stop), "TMPDIR=" + (folder / "tmp").string(),
                                   "TEST_MAIN_PROBE_RUNS=" + (folder / "runs").string(),
                                   "ASAN_OPTIONS=verify_asan_link_order=0"},
                                  {"--gtest_repeat=2", "--gtest_output=xml:" + (folder / "report.xml").string()},
                                  {"/usr/bin/stdbuf", "--output=L"}, folder / "probe");

        EXPECT_EQ(run.signal, signal) << run.output;
        EXPECT_THAT(run.output, Not(HasSubstr("tests ran")));
        std::vector<std::string> ran;
        std::ranges::transform(ProbeRuns(folder / "runs"), std::back_inserter(ran), &ProbeRun::test);
        EXPECT_EQ(ran, (std::vector<std::string>{"First", "Second", "FailsOnRequest"}));
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
    }
}

namespace
{
// Whether process ends, or has ended: a process killed dies only once it is scheduled again, so
// this waits for it, long enough for a busy machine. One still there then is killed, so that no
// test leaves it behind.
bool Ends(pid_t process)
{
    // Called by their numbers: glibc's header declares the wrappers without C linkage.
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    if (descriptor < 0)
    {
        return errno == ESRCH;
    }
    pollfd ended{descriptor, POLLIN, 0};
    const bool ends = poll(&ended, 1, 30000) == 1;
    if (!ends)
    {
        syscall(SYS_pidfd_send_signal, descriptor, SIGKILL, nullptr, 0);
    }
    close(descriptor);
    return ends;
}
} // namespace

// Under ctest's deadline alone, a case that hung was killed together with the runner, whose
// temporary folder stayed behind with the premature-exit file in it, and the summary never named
// the case. The runner's own deadline ends the run and every process under it, also one that left
// the case's process group, and goes on with the next case.
TEST_F(TestMain, ACaseThatOutlivesTheDeadlineFailsAsTimedOutAndLeavesNeitherProcessesNorTemporaryFiles)
{
    struct Setting
    {
        const char* label;
        std::vector<std::string> environment;
        std::string filter;
        std::string summary;
    };
    const Setting settings[] = {
        {"one case, as ctest runs it",
         {"HEWMARK_CASE_IN_CHILD=1"},
         "--gtest_filter=OncePerProcess.FailsOnRequest",
         "[  PASSED  ] 0 tests.\n[  FAILED  ] OncePerProcess.FailsOnRequest\n"},
        {"every case", {}, "--gtest_filter=*", "[  PASSED  ] 2 tests.\n[  FAILED  ] OncePerProcess.FailsOnRequest\n"},
    };
    for (auto setting : settings)
    {
        SCOPED_TRACE(setting.label);
        const ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
        std::filesystem::create_directory(folder / "tmp");
        setting.environment.insert(setting.environment.end(),
                                   {"TEST_MAIN_PROBE_FAIL=hang", "HEWMARK_CASE_DEADLINE=2",
                                    "TMPDIR=" + (folder / "tmp").string(),
                                    "TEST_MAIN_PROBE_RUNS=" + (folder / "runs").string()});

        const auto run = RunProbe(setting.environment, {setting.filter});

        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] OncePerProcess.FailsOnRequest: its process timed out (killed "
                                          "at the runner's deadline of 2 s).\n"));
        EXPECT_THAT(run.output, HasSubstr(setting.summary));
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
        const auto runs = ProbeRuns(folder / "runs");
        const auto descendant = std::ranges::find(runs, "Descendant", &ProbeRun::test);
        ASSERT_NE(descendant, runs.end()) << "the hanging case started no process";
        EXPECT_TRUE(Ends(std::stoi(descendant->process))) << "the hanging case's process lives on";
    }
}

// The build sets the deadline; one it cannot have meant fails the run rather than leave the cases
// without a deadline.
TEST_F(TestMain, RefusesADeadlineThatIsNoWholeNumberOfSecondsAboveZero)
{
    for (const std::string deadline : {"0", "-5", "2s", "", "1.5"})
    {
        SCOPED_TRACE(deadline);
        const auto run = RunProbe({"HEWMARK_CASE_DEADLINE=" + deadline}, {});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr("[  ERROR   ] HEWMARK_CASE_DEADLINE is to be a whole number of seconds above "
                                          "0, not \"" +
                                          deadline + "\"."));
    }
}

// A caller that ignores SIGCHLD has the system reap the cases' processes before the runner learns
// how they ended, so that every case failed as one that did not start.
TEST_F(TestMain, TellsHowEveryCaseEndedWhenItsCallerIgnoresTheEndsOfChildren)
{
    const auto run = RunProbe({"TEST_MAIN_PROBE_FAIL=1"}, {}, {"/usr/bin/env", "--ignore-signal=CHLD"});

    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 2 tests.\n[  FAILED  ] OncePerProcess.FailsOnRequest\n"));
}
