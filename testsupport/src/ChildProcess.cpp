#include <testsupport/ChildProcess.h>

#include <csignal>
#include <thread>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Test
{
namespace
{
pid_t StartChild(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0)
    {
        bool passed = false;
        try
        {
            passed = check();
        }
        catch (...)
        {
        }
        _exit(passed ? 0 : 1);
    }
    return child;
}

bool Passed(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

bool InChildProcess(const std::function<bool()>& check)
{
    const pid_t child = StartChild(check);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && Passed(status);
}

bool WithinDeadline(std::chrono::milliseconds deadline, const std::function<bool()>& check)
{
    const pid_t child = StartChild(check);
    if (child <= 0)
    {
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (std::chrono::steady_clock::now() < end)
    {
        if (waitpid(child, &status, WNOHANG) == child)
        {
            return Passed(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

bool WithFileSizeLimit(std::uint64_t bytes, const std::function<bool()>& check)
{
    return InChildProcess([&] {
        const rlimit limit{bytes, bytes};
        // Ignored, the signal leaves the failing write to report EFBIG.
        return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0 && check();
    });
}
} // namespace Test
