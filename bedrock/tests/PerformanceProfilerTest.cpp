/*
 * Tests the profiler made by ManufacturePerformanceProfiler, with a fake message log registered to
 * catch its errors. Measure returns a scope whose records the tests can edit. WriteCsv writes one
 * tab-separated block per accumulator. WriteCsvAndClear also empties the accumulators, but only
 * when writing works. Destruction writes the default table under content/ut_result and logs a
 * failure instead of throwing.
 */
#include <bedrock/PerformanceProfiler.h>
#include <common/ApplicationErrorException.h>

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
// Where the profiler's destructor writes its table.
const std::string g_defaultTable = "content/ut_result/profiler_data.csv";
const std::string g_header = "Name\tTime[us]\tTime[s]\tCalls\tMeasure Cost[us]\n";

class PerformanceProfilerTest : public ::testing::Test
{
protected:
    PerformanceProfilerTest() { m_installation.Enter(); }

    ::Test::TempInstallation m_installation;
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    // Declared last, so it is destroyed first, while the fake log and the installation its
    // destructor uses still exist.
    std::unique_ptr<Common::SPerformanceProfiler> m_profiler{Common::ManufacturePerformanceProfiler()};
};

TEST_F(PerformanceProfilerTest, WithoutAccumulatorsTheTableIsOneEmptyLine)
{
    m_profiler.reset();
    // With nothing measured, the whole table is one newline and nothing is logged.
    EXPECT_EQ(m_installation.ReadFile(g_defaultTable), "\n");
    EXPECT_TRUE(m_log->Errors().empty());
}

// "Upload" sorts before "frame" because the byte 'U' is smaller than 'f'. Each block is a blank
// line, a title, a blank line, the header, a name/name row and a blank line; the counts are zero
// because no time was recorded.
TEST_F(PerformanceProfilerTest, AccumulatorsAreWrittenInByteOrderWithTabs)
{
    m_profiler->Measure("frame");
    m_profiler->Measure("Upload");
    m_profiler->WriteCsv("table.csv");
    EXPECT_EQ(m_installation.ReadFile("table.csv"),
              "\n"
              "Profile for accumulator: \tUpload\n\n" + g_header + "Upload/Upload\t0\t0\t0\t0\n\n"
              "Profile for accumulator: \tframe\n\n" + g_header + "frame/frame\t0\t0\t0\t0\n\n");
}

// 1234567 microseconds print as 1.23457 seconds, which is six significant digits, the default
// stream precision.
TEST_F(PerformanceProfilerTest, TotalsAreWrittenInMicrosecondsAndSeconds)
{
    const auto scope = m_profiler->Measure("frame");
    auto& record = scope.records->front();
    record.total = 1234567;
    record.calls = 3;
    record.cost = 12;
    m_profiler->WriteCsv("table.csv");
    EXPECT_EQ(m_installation.ReadFile("table.csv"),
              "\nProfile for accumulator: \tframe\n\n" + g_header + "frame/frame\t1234567\t1.23457\t3\t12\n\n");
}

// A second Measure of a record that is already running returns the same records with an unchanged
// start and no flags.
TEST_F(PerformanceProfilerTest, MeasuringARunningRecordAgainChangesNothing)
{
    const auto first = m_profiler->Measure("frame");
    ASSERT_EQ(first.records->size(), 1u);
    const auto started = first.records->front();
    EXPECT_FALSE(started.idle);
    const auto second = m_profiler->Measure("frame");
    EXPECT_EQ(second.records, first.records);
    EXPECT_EQ(second.records->size(), 1u);
    EXPECT_EQ(second.records->front().start, started.start);
    EXPECT_EQ(second.flags, 0u);
}

TEST_F(PerformanceProfilerTest, ATableThatCannotBeWrittenThrowsAndKeepsTheAccumulators)
{
    struct Case
    {
        const char* path;
        const char* message;
    };
    // /dev/full opens, and then fails every write as a full disk does.
    const Case cases[] = {{"missing/table.csv", "Failed to open file missing/table.csv for writing!"},
                          {"/dev/full", "Failed to write file /dev/full!"}};
    m_profiler->Measure("frame");
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.path);
        ::Test::ExpectApplicationError([&] { m_profiler->WriteCsvAndClear(entry.path); }, entry.message);
    }
    m_profiler->WriteCsvAndClear("table.csv");
    // The failed calls did not clear anything, so the next successful write still holds "frame".
    EXPECT_NE(m_installation.ReadFile("table.csv"), "\n");
    m_profiler->WriteCsv("table.csv");
    // The successful WriteCsvAndClear emptied the accumulators.
    EXPECT_EQ(m_installation.ReadFile("table.csv"), "\n");
}

TEST_F(PerformanceProfilerTest, DestructionWithoutTheResultFolderIsLoggedNotThrown)
{
    std::filesystem::remove_all(m_installation / "content/ut_result");
    EXPECT_NO_THROW(m_profiler.reset());
    // With the result folder removed, the destructor's failed write shows up as one logged error.
    EXPECT_EQ(m_log->Errors(), std::vector<std::string>{"Failed to open file " + g_defaultTable + " for writing!"});
}

TEST_F(PerformanceProfilerTest, EveryFactoryCallMakesAnIndependentProfiler)
{
    std::unique_ptr<Common::SPerformanceProfiler> second(Common::ManufacturePerformanceProfiler());
    m_profiler->Measure("frame");
    second->WriteCsv("second.csv");
    // The second profiler does not see the first one's accumulator, and the factory accepts it.
    EXPECT_EQ(m_installation.ReadFile("second.csv"), "\n");
}
} // namespace
