/*
 * Tests Vyko::WriteFileAtomically, which takes a target path and a callback that fills a stream,
 * inside a fresh empty TempInstallation tree. Write streams a fixed string, Names lists a folder
 * so tests can check that nothing stray is left, and Permissions reads mode bits. The cases cover
 * kept permission bits, links, unwritable targets, owners, a write cut short by the file-size
 * limit and an exception from the callback.
 */
#include <toolbelt/AtomicWrite.h>

#include <testsupport/TempInstallation.h>
#include <testsupport/Unprivileged.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;

class AtomicWrite : public testing::Test
{
protected:
    // The result converts to true on success and then carries an empty reason; on failure the
    // reason holds the system's message.
    Vyko::AtomicWriteResult Write(const fs::path& target, const std::string& content)
    {
        return Vyko::WriteFileAtomically(target, [&content](std::ostream& stream) { stream << content; });
    }

    // Every name in the folder: a failed or finished write leaves no temporary file behind.
    std::set<std::string> Names(const fs::path& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
        {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static mode_t Permissions(const fs::path& path)
    {
        struct stat status{};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits, so the value compares with plain modes such as 0644.
        return status.st_mode & 07777;
    }

    ::Test::TempInstallation m_tree{::Test::TempInstallation::Layout::Empty};
};

TEST_F(AtomicWrite, ReplacesTheFileWithTheWholeContentAndLeavesNothingBeside)
{
    // The old content is longer than the new, so a tail would remain if the file were overwritten
    // in place without being truncated.
    m_tree.WriteFile("model.lum_brk", "old content that is longer than the new one");
    // More than the writer's buffer holds, so the content reaches the file in several writes.
    const std::string content(200'000, 'x');

    const auto result = Write(m_tree / "model.lum_brk", content);

    EXPECT_TRUE(result) << result.reason;
    EXPECT_TRUE(result.reason.empty());
    EXPECT_EQ(m_tree.ReadFile("model.lum_brk"), content);
    EXPECT_EQ(Names(m_tree.Root()), std::set<std::string>{"model.lum_brk"});
}

struct PermissionCase
{
    // Becomes the test name through the instantiation's name lambda, so it must be usable as a
    // gtest name.
    const char* label;
    // The old file's bits, or -1 for a file that did not exist.
    int oldPermissions;
    mode_t umask;
    mode_t expected;
};

void PrintTo(const PermissionCase& entry, std::ostream* stream)
{
    *stream << entry.label;
}

class AtomicWritePermissions : public AtomicWrite, public testing::WithParamInterface<PermissionCase>
{
};

TEST_P(AtomicWritePermissions, TheNewFileKeepsTheOldBitsOrTakesTheUmask)
{
    const fs::path target = m_tree / "config.txt";
    if (GetParam().oldPermissions >= 0)
    {
        m_tree.WriteFile("config.txt", "old = 1\n");
        ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(GetParam().oldPermissions)), 0);
    }
    // The umask is process-wide, so it is put back right after the write, before any ASSERT can
    // end the test early and leave it changed.
    const mode_t previousUmask = ::umask(GetParam().umask);

    const auto result = Write(target, "new = 2\n");
    ::umask(previousUmask);

    ASSERT_TRUE(result) << result.reason;
    EXPECT_EQ(Permissions(target), GetParam().expected);
    EXPECT_EQ(m_tree.ReadFile("config.txt"), "new = 2\n");
}

// An existing file keeps its bits whatever the umask, such as 0664 under 077. The new-file cases
// match 0666 with the umask's bits cleared: 0644 under 022 and 0600 under 077.
INSTANTIATE_TEST_SUITE_P(Files, AtomicWritePermissions,
                         testing::Values(PermissionCase{"PrivateStaysPrivate", 0600, 022, 0600},
                                         PermissionCase{"ExecutableStaysExecutable", 0755, 077, 0755},
                                         PermissionCase{"SharedStaysShared", 0664, 077, 0664},
                                         PermissionCase{"NewFileUnderUmask022", -1, 022, 0644},
                                         PermissionCase{"NewFileUnderUmask077", -1, 077, 0600}),
                         [](const testing::TestParamInfo<PermissionCase>& info) { return info.param.label; });

struct LinkCase
{
    const char* label;
    // The link at the target names this (relative to the link's folder), which names the file.
    const char* linkText;
    // When false, the links dangle, so the write must create keep/model.lum_brk through them.
    bool fileExists;
};

void PrintTo(const LinkCase& entry, std::ostream* stream)
{
    *stream << entry.label;
}

class AtomicWriteLinks : public AtomicWrite, public testing::WithParamInterface<LinkCase>
{
};

// The file lives in keep/; the program writes through a link in work/.
TEST_P(AtomicWriteLinks, ALinkAtTheTargetKeepsPointingAtTheNewFile)
{
    fs::create_directories(m_tree / "keep");
    fs::create_directories(m_tree / "work");
    if (GetParam().fileExists)
    {
        m_tree.WriteFile("keep/model.lum_brk", "old");
    }
    // work/step leads to keep/step and then to model.lum_brk, so ThroughTwoLinks reaches the file
    // in two hops, while the other cases name it directly.
    fs::create_symlink("../keep/step", m_tree / "work/step");
    fs::create_symlink("model.lum_brk", m_tree / "keep/step");
    fs::create_symlink(GetParam().linkText, m_tree / "work/model.lum_brk");

    const auto result = Write(m_tree / "work/model.lum_brk", "new");

    ASSERT_TRUE(result) << result.reason;
    // The link must survive with its text unchanged, the content must land in the file the link
    // resolves to, and neither folder may gain a name.
    EXPECT_TRUE(fs::is_symlink(m_tree / "work/model.lum_brk"));
    EXPECT_EQ(fs::read_symlink(m_tree / "work/model.lum_brk"), GetParam().linkText);
    EXPECT_EQ(m_tree.ReadFile("keep/model.lum_brk"), "new");
    EXPECT_EQ(Names(m_tree / "keep"), (std::set<std::string>{"model.lum_brk", "step"}));
    EXPECT_EQ(Names(m_tree / "work"), (std::set<std::string>{"model.lum_brk", "step"}));
}

INSTANTIATE_TEST_SUITE_P(Links, AtomicWriteLinks,
                         testing::Values(LinkCase{"Relative", "../keep/model.lum_brk", true},
                                         LinkCase{"ThroughTwoLinks", "step", true},
                                         LinkCase{"ToAFileNotYetMade", "../keep/model.lum_brk", false}),
                         [](const testing::TestParamInfo<LinkCase>& info) { return info.param.label; });

struct FailureCase
{
    const char* label;
    // Prepares the tree for a write to "target" in it.
    void (*prepare)(const ::Test::TempInstallation& tree);
    const char* target;
    // This is a substring the reason must contain: the system's message for a missing entry, a
    // folder, or a loop of links.
    const char* reason;
};

void PrintTo(const FailureCase& entry, std::ostream* stream)
{
    *stream << entry.label;
}

class AtomicWriteFailure : public AtomicWrite, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(AtomicWriteFailure, SaysWhyAndLeavesTheFolderAsItWas)
{
    GetParam().prepare(m_tree);
    // Taken after prepare, so whatever prepare made counts as already present, and only what the
    // write adds would show.
    const auto before = Names(m_tree.Root());

    const auto result = Write(m_tree / GetParam().target, "new");

    EXPECT_FALSE(result);
    EXPECT_THAT(result.reason, HasSubstr(GetParam().reason));
    EXPECT_EQ(Names(m_tree.Root()), before);
}

// A link naming itself loops when resolved, and a link into a missing folder fails like a missing
// folder, so neither may create its target.
INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicWriteFailure,
    testing::Values(
        FailureCase{"AMissingFolder", [](const ::Test::TempInstallation&) {}, "missing/target", "No such file or directory"},
        FailureCase{"AFolder", [](const ::Test::TempInstallation& tree) { fs::create_directory(tree / "target"); },
                    "target", "Is a directory"},
        FailureCase{"ALoopOfLinks", [](const ::Test::TempInstallation& tree) { fs::create_symlink("target", tree / "target"); },
                    "target", "Too many levels of symbolic links"},
        FailureCase{"ALinkIntoAMissingFolder",
                    [](const ::Test::TempInstallation& tree) { fs::create_symlink("nowhere/file", tree / "target"); },
                    "target", "No such file or directory"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.label; });

TEST_F(AtomicWrite, AFolderTheUserMayNotWriteIsRefusedAndTheOldFileStays)
{
    m_tree.WriteFile("locked/config.txt", "old = 1\n");
    // The folder keeps read and search but loses write, so no entry, temporary or final, can be
    // made in it.
    fs::permissions(m_tree / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const fs::path target = m_tree / "locked/config.txt";

    // An unprivileged user is needed because the superuser writes regardless of permission bits;
    // the lambda is true only for a failed write whose reason names Permission denied.
    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] {
        const auto result = Write(target, "new = 2\n");
        return !result && result.reason.find("Permission denied") != std::string::npos;
    }));
    fs::permissions(m_tree / "locked", fs::perms::owner_all);
    EXPECT_EQ(m_tree.ReadFile("locked/config.txt"), "old = 1\n");
    EXPECT_EQ(Names(m_tree / "locked"), std::set<std::string>{"config.txt"});
}

// The folder would let anyone replace the file; only the file's own mark keeps it.
TEST_F(AtomicWrite, AFileTheUserMayNotWriteIsRefusedAndStays)
{
    m_tree.WriteFile("config.txt", "old = 1\n");
    const fs::path target = m_tree / "config.txt";
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    fs::permissions(m_tree.Root(), fs::perms::all);

    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] {
        const auto result = Write(target, "new = 2\n");
        // The reason must match exactly: "cannot write", the target as given, and the system's
        // message.
        return !result && result.reason == "cannot write " + target.string() + ": Permission denied";
    }));
    EXPECT_EQ(m_tree.ReadFile("config.txt"), "old = 1\n");
    EXPECT_EQ(Permissions(target), 0444u);
    EXPECT_EQ(Names(m_tree.Root()), std::set<std::string>{"config.txt"});
}

struct Owner
{
    uid_t user;
    gid_t group;
    bool operator==(const Owner&) const = default;
};

Owner OwnerOf(const fs::path& path)
{
    struct stat status{};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return {status.st_uid, status.st_gid};
}

// Used as both the user and the group id of a file that belongs to another user.
constexpr uid_t nobody = 65534;

TEST_F(AtomicWrite, AnotherUsersFileKeepsItsOwnerAndGroup)
{
    // Giving a file to another user needs the superuser, so without it the test is skipped rather
    // than failed.
    if (::geteuid() != 0)
    {
        GTEST_SKIP() << "only the superuser may give a file to another user";
    }
    m_tree.WriteFile("model.lum_brk", "old");
    const fs::path target = m_tree / "model.lum_brk";
    ASSERT_EQ(::chown(target.c_str(), nobody, nobody), 0);

    const auto result = Write(target, "new");

    ASSERT_TRUE(result) << result.reason;
    EXPECT_EQ(m_tree.ReadFile("model.lum_brk"), "new");
    EXPECT_EQ(OwnerOf(target), (Owner{nobody, nobody}));
}

// The file's group is one the writer does not belong to: the file is written all the same, and
// is the writer's.
TEST_F(AtomicWrite, AnOwnerTheWriterMayNotGiveIsLeftToTheSystem)
{
    if (::geteuid() != 0)
    {
        GTEST_SKIP() << "only the superuser may set up a file of a group the writer is not in";
    }
    m_tree.WriteFile("model.lum_brk", "old");
    const fs::path target = m_tree / "model.lum_brk";
    // The file belongs to user nobody and group 0; mode 0664 and a fully open folder let the
    // unprivileged writer replace it.
    ASSERT_EQ(::chown(target.c_str(), nobody, 0), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0664), 0);
    fs::permissions(m_tree.Root(), fs::perms::all);

    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] { return static_cast<bool>(Write(target, "new")); }));
    EXPECT_EQ(m_tree.ReadFile("model.lum_brk"), "new");
    // The group does not stay 0: owner and group both come out as nobody, while the 0664 bits are
    // kept.
    EXPECT_EQ(OwnerOf(target), (Owner{nobody, nobody}));
    EXPECT_EQ(Permissions(target), 0664u);
}

// The file-size limit makes a write fail for real halfway through the content, as a full disk
// would. It applies to a child process, so the test itself stays unlimited.
TEST_F(AtomicWrite, AWriteThatFailsMidwayLeavesTheOldFileByteForByte)
{
    const std::string old = "old content\n";
    m_tree.WriteFile("model.lum_brk", old);
    const fs::path target = m_tree / "model.lum_brk";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG, whose message is File too
        // large, instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is 100 000 bytes against the 1 000 000 the write attempts, so the failure
        // comes partway through.
        const rlimit limit{100'000, 100'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto result = Write(target, std::string(1'000'000, 'x'));
        const bool saidWhy = result.reason.find("File too large") != std::string::npos;
        ::_exit(!result && saidWhy ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    // A child killed by a signal fails here instead of reaching the exit-status check.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed with the system's reason";
    EXPECT_EQ(m_tree.ReadFile("model.lum_brk"), old);
    EXPECT_EQ(Names(m_tree.Root()), std::set<std::string>{"model.lum_brk"});
}

TEST_F(AtomicWrite, AnExceptionFromTheFillPassesThroughAndLeavesTheOldFile)
{
    m_tree.WriteFile("model.lum_brk", "old");

    // The callback's exception must reach the caller with its type, and the half it wrote must
    // never replace the old file.
    EXPECT_THROW(Vyko::WriteFileAtomically(m_tree / "model.lum_brk",
                                           [](std::ostream& stream) {
                                               stream << "half";
                                               throw std::runtime_error("the model changed under the writer");
                                           }),
                 std::runtime_error);

    EXPECT_EQ(m_tree.ReadFile("model.lum_brk"), "old");
    EXPECT_EQ(Names(m_tree.Root()), std::set<std::string>{"model.lum_brk"});
}
} // namespace
