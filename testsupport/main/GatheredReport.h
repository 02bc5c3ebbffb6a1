#pragma once
// The report --gtest_output (or GTEST_OUTPUT) asks for, when the runner runs the cases in child
// processes: each child writes the report of its one run into a file of the runner's, and the
// runner gathers them into the one report that was asked for, which holds every run of every case.
// Written by the runner alone, one child's report no longer takes the place of the one before.
#include "ProcessEnd.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Test
{
struct ReportFormat;

class GatheredReport
{
public:
    // outputFlag as gtest took it from the arguments or the environment; a flag that names no
    // format gtest writes asks for no report. program names the report in a folder, as in gtest.
    // children: the runner's own folder, where each child writes the report of its run.
    GatheredReport(const std::string& outputFlag, const std::string& program, std::filesystem::path children);

    // What makes a child write the report of its run where Add reads it; nothing when no report
    // is asked for.
    std::vector<std::string> ChildArguments() const;

    // Takes in the report of a run of test and how its process ended; a run whose process left no
    // report, did not finish its run or failed after it, is a failed run that says how its process
    // ended. True when the run passed: its process finished its run and exited with 0, and its
    // report, if one is asked for, counts no failure.
    bool Add(const std::string& test, const ProcessEnd& ending);

    // Writes the report of every run added so far; throws std::runtime_error if it cannot.
    void Write() const;

private:
    const ReportFormat* m_format = nullptr;
    std::filesystem::path m_path;
    std::filesystem::path m_children;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::vector<std::string> m_runs;
    int m_failures = 0;
};
} // namespace Test
