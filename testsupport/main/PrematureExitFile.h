#pragma once
// Whether gtest finished its run in a case's process, told by gtest's own protocol: it makes the
// file TEST_PREMATURE_EXIT_FILE names when its run starts and removes it once the run has
// finished. A process that exits from inside a case, with 0 as well (a call of exit somewhere
// under the test), leaves the file behind, with or without a report asked for. The runner lays the
// file down itself before the process starts, so that a process that ends before gtest has begun
// its run counts as unfinished too.
#include <filesystem>
#include <string>
#include <vector>

namespace Test
{
class PrematureExitFile
{
public:
    // path: in a folder of the runner's own; one file serves the runs one after the other.
    explicit PrematureExitFile(std::filesystem::path path);

    // The environment of a case's process: the runner's own, with TEST_PREMATURE_EXIT_FILE naming
    // this file in place of any the runner's caller gave.
    const std::vector<std::string>& Environment() const { return m_environment; }

    // Lays the file down for a run about to start; throws std::runtime_error if it cannot.
    void Arm() const;

    // Whether the run since Arm finished; leaves no file behind.
    bool Finished() const;

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_environment;
};
} // namespace Test
