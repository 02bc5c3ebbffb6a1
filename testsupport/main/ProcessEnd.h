#pragma once
// How the process of one run of a case ended, as the runner tells it in its summary and report.
#include <string>

namespace Test
{
struct ProcessEnd
{
    int status = 0; // as waitpid gives it, when unknown is empty
    bool finished = false; // whether gtest finished its run in the process (PrematureExitFile.h)
    std::string unknown; // why the runner cannot tell how the process ended, when it cannot
    int deadline = 0; // the runner's deadline in seconds, when the runner killed the process at it

    // True when gtest finished its run and the process then exited with 0.
    bool Passed() const;

    // "exited with code 23", "was ended by signal 6 (Aborted) before its run finished", "timed out
    // (killed at the runner's deadline of 108 s)", "could not be started (...)".
    std::string Described() const;
};
} // namespace Test
