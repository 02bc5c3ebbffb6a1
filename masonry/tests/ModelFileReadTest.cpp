// Reading brick-model files through the service: the default model and the warnings for every
// way a path can fail, and the checked read that gives no model in their place.
#include "ModelFiles.h"

#include <testsupport/Unprivileged.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using MasonryTest::ModelRecord;
using MasonryTest::Record;
using ::testing::IsEmpty;

class ModelFileReadTest : public MasonryTest::ModelFileTest
{
protected:
    // This is the model Read gives in place of a refused file: named after the path's last part,
    // size 10 on each axis, and every other field empty or zero.
    static ModelRecord DefaultModel(const std::string& name) { return ModelRecord{name, {10, 10, 10}, {}, 0, {}}; }

    // Read gives the default model named so after logging the warnings; the checked read logs
    // them again and gives them, one per line, with no model.
    void ExpectRefused(const Vyko::SharedPath& path, const std::string& name, const std::vector<std::string>& warnings)
    {
        SCOPED_TRACE(path.String());
        std::string failure;

        // Read runs before TryRead, so the log holds Read's warnings and then TryRead's, which is
        // the doubled list checked below.
        const auto model = m_files.Read(path);
        const auto checked = m_files.TryRead(path, failure);

        EXPECT_EQ(Record(*model), DefaultModel(name));
        EXPECT_EQ(checked, nullptr);
        std::string lines;
        std::vector<std::string> logged;
        for (const auto& warning : warnings)
        {
            // The warnings are joined by line feeds with none at the end: {"a","b"} gives "a\nb".
            lines += (lines.empty() ? "" : "\n") + warning;
            logged.push_back("warning: " + warning);
        }
        EXPECT_EQ(failure, lines);
        const auto once = logged;
        logged.insert(logged.end(), once.begin(), once.end());
        EXPECT_EQ(NewLines(), logged);
    }
};

TEST_F(ModelFileReadTest, AValidFileGivesItsModelWithoutALogLine)
{
    const auto sample = MasonryTest::SampleModel(*m_services.m_blueprint);
    const auto path = FileWith("sample.lum_brk", MasonryTest::WrittenText(*sample));

    // The preset text shows that a successful TryRead clears the failure string.
    std::string failure = "stale";
    const auto checked = m_files.TryRead(path, failure);
    const auto read = m_files.Read(path);

    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(Record(*checked), Record(*sample));
    EXPECT_EQ(Record(*read), Record(*sample));
    EXPECT_EQ(failure, "");
    EXPECT_THAT(NewLines(), IsEmpty());
}

TEST_F(ModelFileReadTest, EveryMalformedFileIsRefusedWithTwoWarningsTheSecondTheReadersMessage)
{
    for (const auto& file : ::Test::MalformedModelFiles())
    {
        SCOPED_TRACE(file.what);
        const auto path = FileWith("bad.lum_brk", file.text);

        // The file's own name stands in for the model's name, and the reader's message follows the
        // warning that names the path.
        ExpectRefused(path, "bad.lum_brk", {"Format error while reading file: " + path.String(), file.message});
    }
}

// Paths the file system cannot look up count as missing.
TEST_F(ModelFileReadTest, AMissingPathIsRefusedWithOneWarningAndTheModelIsNamedAfterItsLastPart)
{
    // The link points at itself, so any lookup through it fails with too many levels of links and
    // must count as missing.
    std::filesystem::create_symlink("loop", m_folder / "loop");
    // 300 bytes is longer than the usual 255-byte limit for one file-name component.
    const std::string overLong(300, 'n');
    // The cases cover a trailing slash, which gives the name "Model"; backslashes, which split the
    // name like slashes; bytes that are not UTF-8, which are kept; an over-long name; and a path
    // through the looping link.
    const struct
    {
        std::string relative;
        std::string name;
    } cases[] = {
        {"house.lum_brk", "house.lum_brk"},
        {"models/", "Model"},
        {"written\\elsewhere\\barn.lum_brk", "barn.lum_brk"},
        {"folder/\xff\xfe\x80 model", "\xff\xfe\x80 model"},
        {overLong + ".lum_brk", overLong + ".lum_brk"},
        {"loop/house.lum_brk", "house.lum_brk"},
    };
    for (const auto& entry : cases)
    {
        const auto path = PathOf(entry.relative);

        ExpectRefused(path, entry.name, {"File " + path.String() + " does not exist."});
    }
}

TEST_F(ModelFileReadTest, APathThatIsNoReadableFileIsRefusedWithTheSystemsReason)
{
    std::filesystem::create_directories(m_folder / "folder.lum_brk");
    // A named pipe exists but is no regular file, so it is expected to fail with "Invalid
    // argument".
    ASSERT_EQ(mkfifo((m_folder / "pipe.lum_brk").c_str(), 0600), 0);
    const struct
    {
        const char* relative;
        const char* reason;
    } cases[] = {
        {"folder.lum_brk", "Is a directory"},
        {"pipe.lum_brk", "Invalid argument"},
    };
    for (const auto& entry : cases)
    {
        const auto path = PathOf(entry.relative);

        ExpectRefused(path, entry.relative, {"Cannot read file: " + path.String(), entry.reason});
    }
}

TEST_F(ModelFileReadTest, AFileTheUserMayNotReadGivesTheDefaultModelAndTheSystemsReason)
{
    const auto path = FileWith("private.lum_brk", "model version 1\nname \"m\"\nversion 1\nsize {1,1,1}\nmodel_end\n");
    // The read runs as an unprivileged user, because a privileged one could read the file despite
    // its empty permissions.
    std::filesystem::permissions(path.Path(), std::filesystem::perms::none);

    // The checks run inside the call and only their result comes back out, so that they see what
    // happened under the other user.
    const bool refused = ::Test::AsUnprivilegedUser([&] {
        const auto model = m_files.Read(path);
        return Record(*model) == DefaultModel("private.lum_brk") &&
               NewLines() == std::vector<std::string>{"warning: Cannot read file: " + path.String(),
                                                      "warning: Permission denied"};
    });

    EXPECT_TRUE(refused);
}
} // namespace
