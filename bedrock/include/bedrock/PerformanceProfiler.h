#pragma once
// Named timing records in named accumulators, written as a tab-separated table (by default
// content/ut_result/profiler_data.csv). Each profiler belongs to its caller; the record list a
// scope points to lives until WriteCsvAndClear or the profiler's destruction. Main thread only.
#include <common/Export.h>

#include <cstdint>
#include <list>
#include <string>

namespace Common
{
struct ProfileRecord
{
    bool idle = true;
    std::string name;
    std::uint64_t start = 0;
    std::uint64_t total = 0;
    std::uint64_t cost = 0;
    std::uint64_t calls = 0;
};

struct ProfilerScope
{
    std::uint32_t flags = 0;
    std::list<ProfileRecord>* records = nullptr;
};

class VYKO_API SPerformanceProfiler
{
public:
    // Writes the table to the default path; never throws.
    virtual ~SPerformanceProfiler() = default;

    virtual ProfilerScope Measure(const std::string& name) = 0;
    // An empty path means the default path. Throws "Failed to open file " + path + " for writing!".
    virtual void WriteCsv(const std::string& path) = 0;
    virtual void WriteCsvAndClear(const std::string& path) = 0;
};

// No single-instance check: every call makes a new profiler.
VYKO_API SPerformanceProfiler* ManufacturePerformanceProfiler();
} // namespace Common
