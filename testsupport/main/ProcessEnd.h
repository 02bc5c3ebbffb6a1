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

    // True when gtest finished its run and the process then exited with 0.
    bool Passed() const;

    // "exited with code 23", "was ended by signal 6 (Aborted) before its run finished", "could not
    // be started (...)".
    std::string Described() const;
};
} // namespace Test
