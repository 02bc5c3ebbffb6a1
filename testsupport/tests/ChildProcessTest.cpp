#include <testsupport/ChildProcess.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{
// The errno of writing bytes into a new file, or 0 once all of them are written.
int WriteError(const std::filesystem::path& path, std::size_t bytes)
{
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
            const int error = errno;
            ::close(file);
            return error;
        }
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
    EXPECT_FALSE(::Test::InChildProcess([]() -> bool { throw std::runtime_error("check failed"); }));
}

TEST(WithFileSizeLimit, AWritePastTheLimitFailsInTheChildOnly)
{
    ::Test::TempInstallation tree(::Test::TempInstallation::Layout::Empty);

    EXPECT_TRUE(::Test::WithFileSizeLimit(
        4096, [&] { return WriteError(tree / "small", 4096) == 0 && WriteError(tree / "large", 8192) == EFBIG; }));
    EXPECT_EQ(WriteError(tree / "large", 8192), 0);
}
