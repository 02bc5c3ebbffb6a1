/*
 * Tests the message log made by ManufactureMessageLog inside an empty temporary installation. Each
 * test makes one log through Make, writes lines at the three levels, ends it with Destroy and
 * reads the file back line by line. Together the tests show several behaviours. Without echo,
 * lines wait in memory until destruction. Every file holds a three-line header. An earlier
 * kov_log.txt is moved into old_logs, deleted, or kept with this run appended, depending on what
 * old_logs is. Failures to open or write are reported on the error stream. The factory allows one
 * live log, so no test calls Make twice.
 */
#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>

#include <testsupport/TempInstallation.h>

#include <testsupport/ExpectApplicationError.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

namespace
{
namespace fs = std::filesystem;

// Matches the stamp that starts every line: a date, a comma, a time to the second and a closing
// colon.
const std::string g_stamp = R"(\d{4}-\d{2}-\d{2}, \d{2}:\d{2}:\d{2}:)";
// The 37-dash rule that frames the header's middle line above and below.
const std::string g_rule(37, '-');

class MessageLogTest : public ::testing::Test
{
protected:
    // Entering the installation lets the log's default relative name, kov_log.txt, and files such
    // as old_logs land inside the temporary folder.
    MessageLogTest() : m_installation(::Test::TempInstallation::Layout::Empty) { m_installation.Enter(); }

    // The factory refuses a second call, so each test makes its one log here.
    Common::Log::SMessageLog& Make()
    {
        m_log.reset(Common::Log::ManufactureMessageLog());
        return *m_log;
    }
    // The pending lines reach the file only in the log's destructor, so every test reads the file
    // after this.
    void Destroy() { m_log.reset(); }

    // Gives the file's lines without their newlines; the default name is the one the log uses
    // unless SetLogFile changed it.
    std::vector<std::string> LogLines(const std::string& file = "kov_log.txt") const
    {
        std::vector<std::string> lines;
        std::istringstream content(m_installation.ReadFile(file));
        for (std::string line; std::getline(content, line);)
        {
            lines.push_back(line);
        }
        return lines;
    }

    // Checks the header starting at first: a rule, "KOV Log:" followed by a second stamp, then
    // another rule. Callers pass 1 when an earlier run's line sits above it.
    static void ExpectHeader(const std::vector<std::string>& lines, std::size_t first = 0)
    {
        ASSERT_GE(lines.size(), first + 3);
        EXPECT_TRUE(std::regex_match(lines[first], std::regex(g_stamp + " " + g_rule))) << lines[first];
        EXPECT_TRUE(std::regex_match(lines[first + 1], std::regex(g_stamp + " KOV Log: " + g_stamp))) << lines[first + 1];
        EXPECT_TRUE(std::regex_match(lines[first + 2], std::regex(g_stamp + " " + g_rule))) << lines[first + 2];
    }

    ::Test::TempInstallation m_installation;
    // Declared after m_installation, so it is destroyed first and its destructor still writes into
    // an existing folder.
    std::unique_ptr<Common::Log::SMessageLog> m_log;
};

TEST_F(MessageLogTest, KeepsLinesInMemoryAndWritesThemInOrderWhenDestroyed)
{
    auto& log = Make();
    for (int index = 0; index < 10000; ++index)
    {
        log.Message("line " + std::to_string(index));
    }
    // With echo off, even 10000 pending lines do not reach the disk before destruction.
    EXPECT_FALSE(m_installation.Exists("kov_log.txt"));
    Destroy();

    const auto lines = LogLines();
    // 3 header lines plus the 10000 messages.
    ASSERT_EQ(lines.size(), 10003u);
    ExpectHeader(lines);
    const std::regex shape(g_stamp + " line (\\d+)");
    for (int index = 0; index < 10000; ++index)
    {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[index + 3], match, shape)) << lines[index + 3];
        // The captured number must equal the loop index, which proves the file keeps call order.
        ASSERT_EQ(match[1], std::to_string(index));
    }
}

// Error and warning text comes before the stamp; a plain message has none, and an empty one leaves
// the stamp and a single space.
TEST_F(MessageLogTest, EachLevelHasItsPrefix)
{
    auto& log = Make();
    log.Error("broken");
    log.Warning("mended");
    log.Message("");
    Destroy();
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("ERROR: " + g_stamp + " broken"))) << lines[3];
    EXPECT_TRUE(std::regex_match(lines[4], std::regex("WARNING: " + g_stamp + " mended"))) << lines[4];
    EXPECT_TRUE(std::regex_match(lines[5], std::regex(g_stamp + " "))) << lines[5];
}

TEST_F(MessageLogTest, LinesFromManyThreadsArriveWhole)
{
    auto& log = Make();
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
    {
        threads.emplace_back([&log, thread] {
            for (int index = 0; index < 1000; ++index)
            {
                log.Warning("thread " + std::to_string(thread) + " line " + std::to_string(index));
            }
        });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    Destroy();
    const auto lines = LogLines();
    // Four threads of 1000 lines each, plus the header, give 4003 lines. Their order across
    // threads is not checked.
    ASSERT_EQ(lines.size(), 4003u);
    const std::regex shape("WARNING: " + g_stamp + R"( thread \d line \d+)");
    for (std::size_t index = 3; index < lines.size(); ++index)
    {
        // Each line must match the whole shape, so any two writes that interleaved would fail
        // here.
        ASSERT_TRUE(std::regex_match(lines[index], shape)) << lines[index];
    }
}

TEST_F(MessageLogTest, AnEarlierLogMovesIntoOldLogsUnderAGuidName)
{
    m_installation.WriteFile("kov_log.txt", "earlier run\n");
    Make().Message("this run");
    Destroy();

    std::vector<fs::path> rotated(fs::directory_iterator(m_installation / "old_logs"), fs::directory_iterator());
    ASSERT_EQ(rotated.size(), 1u);
    // The rotated name is lowercase hex in the 8-4-4-4-12 grouping of a GUID, with .txt added.
    EXPECT_TRUE(std::regex_match(rotated[0].filename().string(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.txt")));
    EXPECT_EQ(m_installation.ReadFile("old_logs/" + rotated[0].filename().string()), "earlier run\n");
    const auto lines = LogLines();
    // The new file holds only the header and this run's single line.
    ASSERT_EQ(lines.size(), 4u);
    ExpectHeader(lines);
}

TEST_F(MessageLogTest, APlainFileNamedOldLogsMeansTheEarlierLogIsDeleted)
{
    m_installation.WriteFile("kov_log.txt", "earlier run\n");
    m_installation.WriteFile("old_logs", "not a folder");
    Make();
    Destroy();
    // The plain file is left as it was, and the earlier log is gone: only the header remains.
    EXPECT_EQ(m_installation.ReadFile("old_logs"), "not a folder");
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectHeader(lines);
}

// Nothing is lost when the earlier log cannot be set aside: it stays, this run's lines follow it.
void ExpectAppendedAfterFailedRotation(const std::vector<std::string>& lines)
{
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "earlier run");
    EXPECT_TRUE(std::regex_match(lines[4], std::regex("WARNING: " + g_stamp + " Could not move the earlier log into 'old_logs' .*")))
        << lines[4];
    EXPECT_TRUE(std::regex_match(lines[5], std::regex(g_stamp + " this run"))) << lines[5];
}

TEST_F(MessageLogTest, AnOldLogsFolderThatCannotBeMadeKeepsEverythingInTheLog)
{
    m_installation.WriteFile("kov_log.txt", "earlier run\n");
    // A dangling symlink named old_logs means the folder can neither be found nor created.
    fs::create_directory_symlink(m_installation / "missing", m_installation / "old_logs");
    Make().Message("this run");
    Destroy();
    const auto lines = LogLines();
    ExpectAppendedAfterFailedRotation(lines);
    ExpectHeader(lines, 1);
}

TEST_F(MessageLogTest, AnOldLogsFolderThatCannotTakeTheLogKeepsEverythingInTheLog)
{
    // A folder on another file system refuses the move even to a privileged user.
    const fs::path otherDevice = "/dev/shm";
    struct stat here{};
    struct stat there{};
    // Equal st_dev values mean the two paths share one file system, and then no cross-device move
    // can be tried.
    if (stat(m_installation.Root().c_str(), &here) != 0 || stat(otherDevice.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
    {
        GTEST_SKIP() << "no second file system to move across";
    }
    // Removed on every way out of the test, a failed expectation or an exception included.
    struct OtherDeviceFolder
    {
        explicit OtherDeviceFolder(fs::path folder) : path(std::move(folder)) { fs::create_directory(path); }
        ~OtherDeviceFolder()
        {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
        fs::path path;
    };
    // The folder is named after the installation root's last path component.
    const OtherDeviceFolder target(otherDevice / m_installation.Root().filename());
    fs::create_directory_symlink(target.path, m_installation / "old_logs");

    m_installation.WriteFile("kov_log.txt", "earlier run\n");
    Make().Message("this run");
    Destroy();
    // The failed move leaves nothing behind in the target folder.
    EXPECT_TRUE(fs::is_empty(target.path));
    const auto lines = LogLines();
    ExpectAppendedAfterFailedRotation(lines);
    ExpectHeader(lines, 1);
}

TEST_F(MessageLogTest, WithEchoOnErrorsGoToTheErrorStreamAndTheRestToStandardOutput)
{
    auto& log = Make();
    log.SetEcho(true);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    log.Error("bad");
    log.Warning("careful");
    log.Message("fine");
    const auto out = ::testing::internal::GetCapturedStdout();
    const auto error = ::testing::internal::GetCapturedStderr();
    // With echo on, each line is also printed at once, with its prefix, stamp and newline.
    EXPECT_TRUE(std::regex_match(error, std::regex("ERROR: " + g_stamp + " bad\n"))) << error;
    EXPECT_TRUE(std::regex_match(out, std::regex("WARNING: " + g_stamp + " careful\n" + g_stamp + " fine\n"))) << out;
}

TEST_F(MessageLogTest, WithEchoOnEvery500PendingLinesAreWrittenOnce)
{
    auto& log = Make();
    log.SetEcho(true);
    ::testing::internal::CaptureStdout();
    // Counting from 3 makes each message's number equal its line index in the file, because the
    // header takes indexes 0 to 2.
    for (int index = 3; index < 499; ++index)
    {
        log.Message(std::to_string(index));
    }
    // 499 lines pending, the header's three included.
    EXPECT_FALSE(m_installation.Exists("kov_log.txt"));
    log.Message("499");
    // The 500th pending line writes all 500 at once.
    EXPECT_EQ(LogLines().size(), 500u);
    log.Message("500");
    Destroy();
    ::testing::internal::GetCapturedStdout();
    const auto lines = LogLines();
    // The flushed lines are not written a second time: destruction adds only "500", for 501 in
    // all.
    ASSERT_EQ(lines.size(), 501u);
    EXPECT_TRUE(std::regex_match(lines[499], std::regex(g_stamp + " 499")));
    EXPECT_TRUE(std::regex_match(lines[500], std::regex(g_stamp + " 500")));
}

TEST_F(MessageLogTest, ALogFileThatCannotBeOpenedIsReportedOnTheErrorStream)
{
    auto& log = Make();
    log.SetLogFile("missing/log.txt");
    ::testing::internal::CaptureStderr();
    Destroy();
    // The reported name is the relative one resolved against the folder that was current at
    // SetLogFile.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Failed to open log file for writing: " + (m_installation / "missing/log.txt").string() + "\n");
}

// /dev/full opens, and then fails every write as a full disk does.
TEST_F(MessageLogTest, ALogFileThatCannotBeWrittenIsReportedOnTheErrorStream)
{
    auto& log = Make();
    log.SetLogFile("/dev/full");
    ::testing::internal::CaptureStderr();
    Destroy();
    // An absolute name is reported exactly as given.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Failed to write log file: /dev/full\n");
}

TEST_F(MessageLogTest, ARelativeLogFileNameIsTakenAgainstTheCurrentFolderOfTheCall)
{
    auto& log = Make();
    fs::create_directory(m_installation / "later");
    fs::current_path(m_installation / "later");
    // Resolved now, against "later", and not at destruction.
    log.SetLogFile("relative.txt");
    Destroy();
    // Only the header is written to the new name.
    EXPECT_EQ(LogLines("later/relative.txt").size(), 3u);

    // The log made at the installation's root stays there although the current folder changed.
    EXPECT_FALSE(m_installation.Exists("kov_log.txt"));
}

TEST_F(MessageLogTest, AnAbsoluteLogFileNameIsUsedUnchanged)
{
    auto& log = Make();
    fs::create_directory(m_installation / "later");
    fs::current_path(m_installation / "later");
    log.SetLogFile((m_installation / "absolute.txt").string());
    Destroy();
    EXPECT_EQ(LogLines("absolute.txt").size(), 3u);
}

TEST_F(MessageLogTest, TheLogFileIsFixedWhenTheLogIsMade)
{
    Make();
    fs::create_directory(m_installation / "later");
    fs::current_path(m_installation / "later");
    Destroy();
    // Changing the folder after Make does not move the default log, which stays at the root.
    EXPECT_EQ(LogLines().size(), 3u);
}

TEST_F(MessageLogTest, TheFactoryRefusesASecondCall)
{
    // The first log stays alive, so the factory sees a second instance.
    Make();
    ::Test::ExpectApplicationError([] { const std::unique_ptr<Common::Log::SMessageLog> made(Common::Log::ManufactureMessageLog()); },
                                   "Multiple instances of SMessageLog!");
}
} // namespace
