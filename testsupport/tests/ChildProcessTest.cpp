/*
 * Tests the child-process helpers. InChildProcess runs a check in another process and reports true
 * only when the check returns true; a false result or a throw gives false. WithFileSizeLimit
 * applies a file-size limit in the child alone, and WriteError measures it by writing a fresh
 * file. RunInProcessGroup runs a command under a given environment and deadline, and a table of
 * cases compares the exit code, signal, output and stop reason it reports.
 */
#include <testsupport/ChildProcess.h>
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The errno of writing bytes into a new file, or 0 once all of them are written.
int WriteError(const std::filesystem::path& path, std::size_t bytes)
{
    // O_TRUNC restarts a file that already exists at zero bytes, so a second write to the same
    // path in the parent meets no leftover size.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
    {
        return errno;
    }
    const std::string content(bytes, 'x');
    // The write that reaches the limit stops short at it; the next one fails.
    for (std::size_t written = 0; written < bytes;)
    {
        const ssize_t step = ::write(file, content.data() + written, bytes - written);
        if (step < 0)
        {
            // errno is copied before close, which may overwrite it.
            const int error = errno;
            ::close(file);
            return error;
        }
        // A short write moves the offset by what it wrote, so the loop asks only for the
        // remainder.
        written += static_cast<std::size_t>(step);
    }
    ::close(file);
    return 0;
}
} // namespace

TEST(InChildProcess, OnlyACheckThatReturnsTrueCountsAsPassed)
{
    EXPECT_TRUE(::Test::InChildProcess([] { return true; }));
    EXPECT_FALSE(::Test::InChildProcess([] { return false; }));
    // The exception stays in the child and counts as a failed check.
    EXPECT_FALSE(::Test::InChildProcess([]() -> bool { throw std::runtime_error("check failed"); }));
}

TEST(WithFileSizeLimit, AWritePastTheLimitFailsInTheChildOnly)
{
    ::Test::TempInstallation tree(::Test::TempInstallation::Layout::Empty);

    // Exactly 4096 bytes fits the limit of 4096; the 8192-byte file fails with EFBIG once it
    // reaches 4096 bytes.
    EXPECT_TRUE(::Test::WithFileSizeLimit(
        4096, [&] { return WriteError(tree / "small", 4096) == 0 && WriteError(tree / "large", 8192) == EFBIG; }));
    // The same write succeeds in the parent, so the limit never reached this process.
    EXPECT_EQ(WriteError(tree / "large", 8192), 0);
}

// exitCode is -1 when the program did not exit by itself, and signal is 0 when no signal ended it;
// stopped is a piece of the stop reason, empty when the run was not stopped.
struct GroupCase
{
    const char* label;
    std::vector<std::string> command;
    std::chrono::milliseconds deadline;
    int exitCode;
    int signal;
    std::string output;
    std::string stopped;
};

// The bound of the tests of programs that could start processes without end: were it to fail, such
// a test would itself run away.
TEST(RunInProcessGroup, TheGroupEndsWithTheProgramOrOnceItRunsAway)
{
    const std::chrono::minutes safety(1);
    const GroupCase cases[] = {
        {"exits", {"/bin/sh", "-c", "echo \"$GROUP_PROBE\"; exit 3"}, safety, 3, 0, "given\n", ""},
        {"is ended by a signal", {"/bin/sh", "-c", "kill -TERM $$"}, safety, -1, SIGTERM, "", ""},
        {"never ends", {"/bin/sleep", "600"}, std::chrono::milliseconds(300), -1, 0, "", "did not end within 300 ms"},
        {"starts processes without end", {"/bin/sh", "-c", "while :; do sleep 600 & sleep 0.01; done"}, safety, -1, 0,
         "", "of its processes ran at once"},
    };
    for (const auto& groupCase : cases)
    {
        SCOPED_TRACE(groupCase.label);
        // The "exits" case echoes GROUP_PROBE, so its "given\n" output shows that the added
        // variable reaches the command.
        const auto run = ::Test::RunInProcessGroup(groupCase.command, ::Test::CallersEnvironment({"GROUP_PROBE=given"}),
                                                   groupCase.deadline, 8);
        EXPECT_EQ(run.exitCode, groupCase.exitCode);
        EXPECT_EQ(run.signal, groupCase.signal);
        EXPECT_EQ(run.output, groupCase.output);
        EXPECT_THAT(run.stopped, testing::HasSubstr(groupCase.stopped));
        // HasSubstr with an empty piece matches any text, so this line checks that a stop was
        // reported exactly when one was expected.
        EXPECT_EQ(run.stopped.empty(), groupCase.stopped.empty()) << run.stopped;
    }
}
