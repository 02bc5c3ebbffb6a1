#include <testsupport/ChildProcess.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Test
{
bool InChildProcess(const std::function<bool()>& check)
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
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
