#pragma once
// Runs a check in a child process, for tests that change what a process may do (its user, a
// file-size limit) while the test's own process stays as it was.
#include <functional>

namespace Test
{
// True when check returned true in the child; false when it returned false, threw or crashed.
bool InChildProcess(const std::function<bool()>& check);
} // namespace Test
