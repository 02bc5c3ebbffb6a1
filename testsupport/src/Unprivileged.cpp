#include <testsupport/Unprivileged.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Test
{
namespace
{
constexpr uid_t nobody = 65534;
}

bool AsUnprivilegedUser(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0)
    {
        // The supplementary groups go too: root's group would still open files that grant it access.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
        {
            _exit(2);
        }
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
