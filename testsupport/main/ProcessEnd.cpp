/*
 * Judges how a run's process ended, and words it, from the waitpid status, the premature-exit
 * check and what the runner recorded when it could not tell or killed the process.
 */
#include "ProcessEnd.h"

#include <sys/wait.h>

#include <cstring>

namespace Test
{
bool ProcessEnd::Passed() const
{
    return unknown.empty() && finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ProcessEnd::Described() const
{
    // An unknown ending outranks the rest, since status then holds nothing waitpid gave.
    if (!unknown.empty())
    {
        return unknown;
    }
    // A run killed at the deadline is told by that deadline, not by the status the kill left.
    if (deadline > 0)
    {
        return "timed out (killed at the runner's deadline of " + std::to_string(deadline) + " s)";
    }
    const std::string ending =
        WIFSIGNALED(status)
            ? "was ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")"
            : "exited with code " + std::to_string(WEXITSTATUS(status));
    return finished ? ending : ending + " before its run finished";
}
} // namespace Test
