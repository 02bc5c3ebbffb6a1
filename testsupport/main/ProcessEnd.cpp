#include "ProcessEnd.h"

#include <sys/wait.h>

#include <cstring>

namespace Test
{
bool ProcessEnd::Passed() const
{
    return unknown.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ProcessEnd::Described() const
{
    if (!unknown.empty())
    {
        return unknown;
    }
    if (WIFSIGNALED(status))
    {
        return "was ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    }
    return "exited with code " + std::to_string(WEXITSTATUS(status));
}
} // namespace Test
