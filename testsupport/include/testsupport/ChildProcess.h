#pragma once
// Runs a check in a forked child process, for tests that must change what a process may do (its
// user, its limits) while the test's own process stays as it was.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// How a program run by RunInProcessGroup ended.
struct GroupRun
{
    int exitCode = -1; // -1 unless the program exited on its own
    int signal = 0; // the signal that ended the program, 0 unless one did before the group was killed
    std::string output; // its standard output and error, and those of every process it started
    std::string stopped; // why the group was killed before the program ended; empty when it ended
};

// The caller's environment for a program it starts: without the variables whose names begin with
// one of removedPrefixes, and with the assignments ("NAME=value") in place of the variables they
// name.
std::vector<std::string> CallersEnvironment(const std::vector<std::string>& assignments,
                                            const std::vector<std::string>& removedPrefixes = {});

// Runs a program with environment (all of it, see CallersEnvironment) in a process group of its
// own, for programs that could start processes without end. Every process of the group is killed
// once the program has ended, once the deadline has passed, or once more than `processes` of them
// run at a time, so that a run away stops early and leaves nothing behind.
GroupRun RunInProcessGroup(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                           std::chrono::milliseconds deadline, std::size_t processes);
} // namespace Test
