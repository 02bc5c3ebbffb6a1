// Writing brick-model files through the service: the file holds the writer's text and reads back,
// and a write that cannot complete leaves the old file as it was and says so.
#include "ModelFiles.h"

#include <testsupport/ChildProcess.h>
#include <testsupport/Unprivileged.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using MasonryTest::Record;
using MasonryTest::WrittenText;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class ModelFileWriteTest : public MasonryTest::ModelFileTest
{
protected:
    std::set<std::string> Names(const fs::path& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
        {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    boost::intrusive_ptr<Model::IModel> m_sample = MasonryTest::SampleModel(*m_services.m_blueprint);
};

TEST_F(ModelFileWriteTest, AWrittenFileHoldsTheWritersTextAndReadsBackUnderANameThatIsNoUtf8)
{
    const auto path = PathOf("\xff\xfe\x80 sample.lum_brk");

    ASSERT_TRUE(m_files.Write(m_sample, path));
    const auto read = m_files.Read(path);

    EXPECT_EQ(m_folder.ReadFile("\xff\xfe\x80 sample.lum_brk"), WrittenText(*m_sample));
    EXPECT_EQ(Record(*read), Record(*m_sample));
    EXPECT_THAT(NewLines(), IsEmpty());
}

TEST_F(ModelFileWriteTest, AWriteIntoAMissingFolderIsFalseWithTheMessageAndCreatesNothing)
{
    const auto path = PathOf("missing \xff/house.lum_brk");
    const auto before = Record(*m_sample);

    EXPECT_FALSE(m_files.Write(m_sample, path));

    EXPECT_THAT(NewLines(), ElementsAre("message: Failed to access filesystem for saving file: " + path.String(),
                                        StartsWith("message: cannot create a temporary file")));
    EXPECT_THAT(Names(m_folder.Root()), IsEmpty());
    EXPECT_EQ(Record(*m_sample), before);
}

// The editor tells the user why an autosave copy failed, in its own words around the reason.
TEST_F(ModelFileWriteTest, TryWriteGivesTheReasonItLoggedWhereWriteOnlySaysFalse)
{
    const auto path = PathOf("missing/house.lum_brk");
    std::string failure;

    EXPECT_FALSE(m_files.TryWrite(m_sample, path, failure));

    const auto lines = NewLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ("message: " + failure, lines[1]);
    EXPECT_THAT(failure, StartsWith("cannot create a temporary file"));
    failure.clear();
    EXPECT_TRUE(m_files.TryWrite(m_sample, PathOf("house.lum_brk"), failure));
    EXPECT_EQ(failure, "");
}

// Read back, such a name would end at its first double quote and the file would not read.
TEST_F(ModelFileWriteTest, ANameWithDoubleQuotesIsSavedWithSingleQuotesAfterAWarning)
{
    const auto model = m_services.m_blueprint->NewModel("say \"hi\"", {2, 2, 2});
    const auto path = PathOf("quoted.lum_brk");

    ASSERT_TRUE(m_files.Write(model, path));
    const auto read = m_files.Read(path);

    EXPECT_EQ(read->GetName(), "say 'hi'");
    EXPECT_EQ(model->GetName(), "say \"hi\"");
    EXPECT_THAT(NewLines(), ElementsAre("warning: Model name say \"hi\" holds a double quote; it is saved with single "
                                        "quotes."));
}

// Written as "None", the effect once made the whole file fail to read while the write said true.
TEST_F(ModelFileWriteTest, AnEffectWithoutANameIsLeftOutWithAWarningSoTheFileReadsBack)
{
    const auto model = m_services.m_blueprint->NewModel("odd", {4, 4, 4});
    auto brick = m_services.m_blueprint->NewBrick(Model::BrickKind::Cube);
    brick->SetEffect(Sfx::EffectKind::Discard, 7);
    brick->SetEffect(static_cast<Sfx::EffectKind>(15), 3);
    model->PlaceBrick({1, 0, 2}, brick);
    const auto path = PathOf("odd.lum_brk");

    ASSERT_TRUE(m_files.Write(model, path));
    std::string failure;
    const auto read = m_files.TryRead(path, failure);

    ASSERT_NE(read, nullptr) << failure;
    ASSERT_EQ(read->Bricks().size(), 1u);
    const auto [first, last] = read->Bricks().front()->Effects();
    EXPECT_EQ(Model::IBrick::EffectMap(first, last), (Model::IBrick::EffectMap{{Sfx::EffectKind::Discard, 7}}));
    EXPECT_THAT(NewLines(), ElementsAre("warning: The brick at {1,0,2} has an effect of kind 15, which has no name; it is "
                                        "not saved."));
}

// The folder would let anyone replace the file; only the file's own mark keeps it.
TEST_F(ModelFileWriteTest, AFileTheUserMadeReadOnlyIsRefusedWithTheMessageAndStays)
{
    const auto path = PathOf("house.lum_brk");
    ASSERT_TRUE(m_files.Write(m_sample, path));
    const std::string old = m_folder.ReadFile("house.lum_brk");
    ASSERT_EQ(::chmod(path.Path().c_str(), 0444), 0);
    fs::permissions(m_folder.Root(), fs::perms::all);
    const auto changed = m_services.m_blueprint->NewModel("changed", {2, 2, 2});

    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] {
        return !m_files.Write(changed, path) &&
               NewLines() == std::vector<std::string>{"message: Failed to access filesystem for saving file: " + path.String(),
                                                      "message: cannot write " + path.String() + ": Permission denied"};
    }));
    EXPECT_EQ(m_folder.ReadFile("house.lum_brk"), old);
    EXPECT_EQ(Names(m_folder.Root()), std::set<std::string>{"house.lum_brk"});
}

// The file-size limit makes the write fail for real partway through the text, as a full disk
// would. It applies to a child process, so the test itself stays unlimited.
TEST_F(ModelFileWriteTest, AWriteThatFailsMidwayIsFalseAndLeavesTheOldFileByteForByte)
{
    const auto path = PathOf("house.lum_brk");
    ASSERT_TRUE(m_files.Write(m_sample, path));
    const std::string old = m_folder.ReadFile("house.lum_brk");
    auto large = m_services.m_blueprint->NewModel("large", {20, 20, 20});
    for (unsigned short x = 0; x < 20; ++x)
    {
        for (unsigned short y = 0; y < 20; ++y)
        {
            large->PlaceBrick({x, y, 0}, m_services.m_blueprint->NewBrick(Model::BrickKind::Cube));
        }
    }
    ASSERT_GT(WrittenText(*large).size(), 3 * old.size());

    const bool refused = ::Test::WithFileSizeLimit(old.size(), [&] {
        if (m_files.Write(large, path))
        {
            return false;
        }
        const auto lines = NewLines();
        return lines.size() == 2 && lines[0] == "message: Failed to access filesystem for saving file: " + path.String() &&
               lines[1].find("File too large") != std::string::npos;
    });

    EXPECT_TRUE(refused);
    EXPECT_EQ(m_folder.ReadFile("house.lum_brk"), old);
    EXPECT_EQ(Names(m_folder.Root()), std::set<std::string>{"house.lum_brk"});
}

TEST_F(ModelFileWriteTest, ASymbolicLinkAtTheTargetStillPointsAtTheFileNowHoldingTheNewText)
{
    m_folder.WriteFile("real.lum_brk", "old");
    fs::create_symlink("real.lum_brk", m_folder / "link.lum_brk");

    ASSERT_TRUE(m_files.Write(m_sample, PathOf("link.lum_brk")));

    EXPECT_TRUE(fs::is_symlink(m_folder / "link.lum_brk"));
    EXPECT_EQ(fs::read_symlink(m_folder / "link.lum_brk"), "real.lum_brk");
    EXPECT_EQ(m_folder.ReadFile("real.lum_brk"), WrittenText(*m_sample));
}
} // namespace
