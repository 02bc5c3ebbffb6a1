#pragma once
// Runs a check in a child process that has given up the superuser's privileges (when it had
// them), for tests of files a normal user cannot open: permissions do not stop root, and CI
// runs as root.
#include <functional>

namespace Test
{
// True when check returned true in the child; false when it returned false, threw or crashed.
bool AsUnprivilegedUser(const std::function<bool()>& check);
} // namespace Test
