#pragma once
// Runs a check in a forked child process, for tests that must change what a process may do (its
// user, its limits) while the test's own process stays as it was.
#include <chrono>
#include <cstdint>
#include <functional>

namespace Test
{
// True when check returned true in the child; false when it returned false, threw or crashed.
bool InChildProcess(const std::function<bool()>& check);

// The same with every file the child writes limited to bytes: a write past the limit fails with
// "File too large" instead of ending the child, as a write on a full disk fails midway.
bool WithFileSizeLimit(std::uint64_t bytes, const std::function<bool()>& check);

// The same, but a child still running after the deadline is killed and counts as failed: for
// checks that something ends at all.
bool WithinDeadline(std::chrono::milliseconds deadline, const std::function<bool()>& check);
} // namespace Test
