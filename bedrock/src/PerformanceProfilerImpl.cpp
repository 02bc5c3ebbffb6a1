/*
 * Collects timing records in a map of named accumulators and writes them out as a tab-separated
 * table. Measure finds or makes an accumulator's first record, starts its clock if it is idle, and
 * returns a ProfilerScope that points at the record list. WriteCsv walks the accumulators in key
 * order, one block each. WriteCsvAndClear writes and then drops every record, and the destructor
 * writes once more to the default file.
 */
#include "PerformanceProfilerImpl.h"

#include "SteadyClock.h"

#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <common/ContentPaths.h>
#include <toolbelt/Singleton.h>

#include <fstream>

namespace Common
{
namespace
{
const std::string g_defaultFileName = "profiler_data.csv";
}

PerformanceProfilerImpl::~PerformanceProfilerImpl()
{
    // The host does not create content/ut_result, so a missing folder is expected here and must
    // not end the program at shut-down.
    try
    {
        // An empty path selects the default file in the test result folder.
        WriteCsv({});
    }
    catch (const std::exception& error)
    {
        if (Vyko::Singleton<Log::SMessageLog>::HasInstance())
        {
            Vyko::Singleton<Log::SMessageLog>::Instance()->Error(error.what());
        }
    }
}

ProfilerScope PerformanceProfilerImpl::Measure(const std::string& name)
{
    auto& records = m_accumulators[name];
    if (records.empty())
    {
        records.push_back(ProfileRecord{.name = name});
    }
    auto& record = records.front();
    // A record that is already running keeps its first start time, so a nested Measure of the same
    // name does not restart it.
    if (record.idle)
    {
        record.idle = false;
        record.start = SteadyMicroseconds();
    }
    return ProfilerScope{0, &records};
}

void PerformanceProfilerImpl::WriteCsv(const std::string& path)
{
    const std::string target = path.empty() ? Paths::TestResultFolder + "/" + g_defaultFileName : path;
    std::ofstream stream(target, std::ios::out | std::ios::trunc);
    if (!stream)
    {
        throw ApplicationErrorException("Failed to open file " + target + " for writing!");
    }
    stream << "\n";
    for (const auto& [accumulator, records] : m_accumulators)
    {
        stream << "Profile for accumulator: \t" << accumulator << "\n\n";
        stream << "Name\tTime[us]\tTime[s]\tCalls\tMeasure Cost[us]\n";
        for (const auto& record : records)
        {
            // Time[s] divides the microsecond total, so 2500000 us gives 2.5.
            stream << accumulator << "/" << record.name << "\t" << record.total << "\t"
                   << static_cast<float>(record.total) / 1000000.0f << "\t" << record.calls << "\t" << record.cost << "\n";
        }
        stream << "\n";
    }
    // A full disk shows only once the buffered table reaches the file.
    stream.close();
    if (!stream)
    {
        throw ApplicationErrorException("Failed to write file " + target + "!");
    }
}

void PerformanceProfilerImpl::WriteCsvAndClear(const std::string& path)
{
    WriteCsv(path);
    // Reached only when the write succeeded; a throw leaves the records in place.
    m_accumulators.clear();
}
} // namespace Common
