// A test program whose cases each take a resource that a process hands out once, as the
// factories do; one more case fails when TEST_MAIN_PROBE_FAIL is set, or, for some of its values,
// ends its process in a way a runner must not take for a pass, stops the runner, while the case
// runs or once it has run, or hangs. Each case appends its process id and its name to the file
// TEST_MAIN_PROBE_RUNS names, if any, so that a test can count the runs.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void Record(std::string_view run)
{
    if (const char* runs = std::getenv("TEST_MAIN_PROBE_RUNS"))
    {
        std::ofstream(runs, std::ios::app) << getpid() << " " << run << "\n";
    }
}

bool TakeOnce()
{
    Record(testing::UnitTest::GetInstance()->current_test_info()->name());
    static int calls = 0;
    return ++calls == 1;
}

// Waits for ever, as a case that hangs does, and so does a process it started, which has left the
// case's process group as a program started through RunInProcessGroup does. The process records
// itself as the run "Descendant" before the case goes on to wait.
[[noreturn]] void HangWithADescendant()
{
    int recorded[2];
    if (pipe(recorded) == 0)
    {
        if (fork() == 0)
        {
            setpgid(0, 0);
            Record("Descendant");
            close(recorded[1]);
            while (true)
            {
                pause();
            }
        }
        // Read to its end once the descendant has recorded itself, or has failed to start.
        close(recorded[1]);
        char nothing = 0;
        while (read(recorded[0], &nothing, 1) < 0 && errno == EINTR)
        {
        }
    }
    while (true)
    {
        pause();
    }
}

// The signal that stops the runner, for the handler at exit below.
int stopSignal = 0;

// Between this case and the next the runner reads the report of this case's run, which must have
// been asked for: handed over through a FIFO by a process that outlives this one, the report keeps
// the runner there until the signal has come. The program is made unexecutable first, so that a
// runner that still started a case would not hide it, the signal passed on ending the case's
// process before it could tell of itself: the start fails, and the runner goes on to its summary.
void StopTheRunnerWhileItReadsTheReport()
{
    const std::string output = GTEST_FLAG_GET(output);
    const std::string report = output.substr(output.find(':') + 1);
    std::string content;
    {
        std::ifstream stream(report);
        content.assign(std::istreambuf_iterator<char>(stream), {});
    }
    const pid_t runner = getppid();
    if (unlink(report.c_str()) != 0 || mkfifo(report.c_str(), 0600) != 0 || fork() != 0)
    {
        return;
    }
    {
        std::ofstream fifo(report); // opens once the runner opens the report to read it
        chmod("/proc/self/exe", 0644);
        kill(runner, stopSignal);
        fifo << content;
    }
    _exit(0);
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
    if (ending == "hang")
    {
        HangWithADescendant();
    }
    if (ending.starts_with("interrupt-runner") || ending.starts_with("terminate-runner"))
    {
        stopSignal = ending.starts_with("interrupt-runner") ? SIGINT : SIGTERM;
        if (ending.ends_with("-between-cases"))
        {
            std::atexit(StopTheRunnerWhileItReadsTheReport);
            return;
        }
        // The runner leads the process group it was started in; it is to pass the signal on.
        kill(getpgrp(), stopSignal);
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
