// The periodics file on a clock the test moves.
#include "entry/SelfcheckState.h"
#include "timing/Periodics.h"

#include <selfcheck/Selfcheck.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>
#include <toolbelt/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Relative to the installation the test enters.
const std::string PeriodicsFile = "content/ut_result/periodics.csv";

// Splits on the separator with std::getline, which yields no part after a trailing separator. A
// newline-ended "a" gives one part, "a" with two newlines gives "a" and an empty part, and an
// empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
    {
        parts.push_back(part);
    }
    return parts;
}

class Periodics : public testing::Test
{
protected:
    // Entering makes the temporary installation the current folder, so the relative file path
    // resolves inside it.
    Periodics() { m_installation.Enter(); }
    // Destroy clears the shared self-check state so the next test starts without periodics.
    ~Periodics() override { Selfcheck::Destroy(); }

    std::string File() const { return m_installation.ReadFile(PeriodicsFile); }

    ::Test::TempInstallation m_installation;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
};

TEST_F(Periodics, PreparingEmptiesAnExistingFile)
{
    m_installation.WriteFile(PeriodicsFile, "1\t1\t1\t1\t1\n");

    Selfcheck::PreparePeriodics();

    EXPECT_TRUE(m_installation.Exists(PeriodicsFile));
    // The old line is gone and the file stays in place.
    EXPECT_EQ(File(), "");
}

// A quarter into the period: the sine at its top, the square on, the triangle on its way up.
TEST_F(Periodics, ALineHoldsTheFiveValuesAsTheStreamWritesFloatsBetweenTabs)
{
    Selfcheck::PreparePeriodics();
    m_clock->SetNow(3'250'000);

    Selfcheck::WritePeriodicsLine();

    // Five values separated by tabs and ending in a newline, each in the stream's default float
    // format of six significant digits.
    EXPECT_EQ(File(), "1\t1\t0.277778\t0.75\t0.25\n");
}

TEST_F(Periodics, TheColumnsFollowTheClockWithinTheirRanges)
{
    Selfcheck::PreparePeriodics();
    std::vector<std::uint64_t> times;
    // Steps of 37,000 across two periods of 1,000,000. The extra times sit either side of the
    // square's edge and at the end of the second period.
    for (std::uint64_t time = 0; time < 2'000'000; time += 37'000)
    {
        times.push_back(time);
    }
    times.insert(times.end(), {749'999, 750'000, 1'749'999, 1'750'000, 1'999'999});
    for (const std::uint64_t time : times)
    {
        m_clock->SetNow(time);
        Selfcheck::WritePeriodicsLine();
    }

    const auto lines = Split(File(), '\n');
    ASSERT_EQ(lines.size(), times.size());
    for (std::size_t line = 0; line < lines.size(); ++line)
    {
        SCOPED_TRACE("at " + std::to_string(times[line]));
        // Exactly four tabs means five columns and no stray separators.
        EXPECT_EQ(std::count(lines[line].begin(), lines[line].end(), '\t'), 4);
        const auto values = Split(lines[line], '\t');
        ASSERT_EQ(values.size(), 5u);
        // The square is 1 for the first three quarters of each period: 749,999 gives 1 and 750,000
        // gives 0.
        const bool early = times[line] % 1'000'000 < 750'000;
        EXPECT_EQ(std::stof(values[1]), early ? 1.0f : 0.0f);
        // The first column stays between -1 and 1, and the last three between 0 and 1.
        EXPECT_THAT(std::stof(values[0]), testing::AllOf(testing::Ge(-1.0f), testing::Le(1.0f)));
        for (const std::size_t column : {2u, 3u, 4u})
        {
            EXPECT_THAT(std::stof(values[column]), testing::AllOf(testing::Ge(0.0f), testing::Le(1.0f)));
        }
    }

    // Either side of the square's edge, three quarters into the period: the sine at its bottom,
    // the triangle on its way up to its peak at 0.9, the falling sawtooth before the rising one.
    const struct
    {
        std::uint64_t time;
        std::string line;
    } exact[] = {{1'749'999, "-1\t1\t0.833332\t0.250001\t0.749999"}, {750'000, "-1\t0\t0.833333\t0.25\t0.75"}};
    for (const auto& [time, line] : exact)
    {
        // The exact line is found by the time's position in the written order.
        const auto at = std::find(times.begin(), times.end(), time);
        ASSERT_NE(at, times.end());
        EXPECT_EQ(lines[static_cast<std::size_t>(at - times.begin())], line) << "at " << time;
    }
}

TEST_F(Periodics, AfterDestroyALineIsItsEndAlone)
{
    Selfcheck::PreparePeriodics();
    Selfcheck::WritePeriodicsLine();

    Selfcheck::Destroy();
    // After Destroy the periodics are gone, so this line is only its newline and the second part
    // splits as empty.
    Selfcheck::WritePeriodicsLine();

    const auto lines = Split(File(), '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "");
}

TEST_F(Periodics, ASecondPreparationDoublesTheColumnsAndEmptiesTheFileAgain)
{
    Selfcheck::PreparePeriodics();
    Selfcheck::WritePeriodicsLine();

    // Preparing again empties the file but keeps the earlier columns, so the next line holds 5 + 5
    // values.
    Selfcheck::PreparePeriodics();
    EXPECT_EQ(File(), "");
    Selfcheck::WritePeriodicsLine();

    EXPECT_EQ(Split(Split(File(), '\n').at(0), '\t').size(), 10u);
}

TEST_F(Periodics, WithoutTheResultFolderLinesAreDroppedQuietly)
{
    std::filesystem::remove_all(m_installation / "content/ut_result");

    EXPECT_NO_THROW(Selfcheck::PreparePeriodics());
    EXPECT_NO_THROW(Selfcheck::WritePeriodicsLine());

    // Nothing creates the missing folder.
    EXPECT_FALSE(m_installation.Exists("content/ut_result"));
}

TEST(PeriodicsWithoutClock, PreparingRaisesTheMissingTimeProvider)
{
    // No time provider is registered in this suite, so preparing throws.
    EXPECT_THROW(Selfcheck::PreparePeriodics(), Vyko::MissingInstance);
}
} // namespace
