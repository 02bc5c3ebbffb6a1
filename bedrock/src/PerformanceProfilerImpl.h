#pragma once
#include <bedrock/PerformanceProfiler.h>

#include <map>

namespace Common
{
class PerformanceProfilerImpl final : public SPerformanceProfiler
{
public:
    // Writes the table to the default path; a table that cannot be written is logged.
    ~PerformanceProfilerImpl() override;

    ProfilerScope Measure(const std::string& name) override;
    void WriteCsv(const std::string& path) override;
    void WriteCsvAndClear(const std::string& path) override;

private:
    std::map<std::string, std::list<ProfileRecord>> m_accumulators;
};
} // namespace Common
