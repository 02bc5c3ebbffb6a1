#include <testsupport/ChildProcess.h>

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
} // namespace Test
