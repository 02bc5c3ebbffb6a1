/*
 * Tests SharedPath, a copyable handle whose copies share one record holding the path and a flag. A
 * wrapped path leaves its file alone; a temporary one has its file removed when the last handle
 * goes through destruction or Reset. Most tests use a fixture that writes house.txt into an empty
 * temporary tree and checks afterwards whether the file is still there. Others cover the
 * NewWrapped and NewTemporary factories, queries on files, folders and unreachable paths, and the
 * narrow and wide text forms of a path.
 */
#include <toolbelt/SharedPath.h>

#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace
{
using TempTree = ::Test::TempInstallation;

class SharedPathFiles : public ::testing::Test
{
protected:
    // Each fixture test starts with house.txt present.
    SharedPathFiles() { m_tree.WriteFile("house.txt", "walls"); }

    std::filesystem::path File() const { return m_tree / "house.txt"; }
    bool FileExists() const { return std::filesystem::exists(File()); }
    Vyko::SharedPath Wrapped() const { return Vyko::SharedPath::NewWrapped(File()); }

    TempTree m_tree{TempTree::Layout::Empty};
};
} // namespace

TEST_F(SharedPathFiles, WrappedFileOutlivesItsLastHandle)
{
    {
        const auto path = Wrapped();
        // A copy of a wrapped path is wrapped too, and dropping both handles leaves the file.
        const auto copy = path;
        EXPECT_TRUE(copy.IsWrapped());
    }
    EXPECT_TRUE(FileExists());
}

TEST_F(SharedPathFiles, TemporaryFileGoesWithTheLastOfItsCopies)
{
    std::optional<Vyko::SharedPath> first(Wrapped());
    std::optional<Vyko::SharedPath> second(*first);
    second->SetTemporary();
    EXPECT_FALSE(first->IsWrapped()) << "the flag lives in the shared record";

    first.reset();
    // The first handle is gone, but the second still holds the record, so the file stays until
    // that one goes too.
    EXPECT_TRUE(FileExists());
    second.reset();
    EXPECT_FALSE(FileExists());
}

TEST_F(SharedPathFiles, SetWrappedKeepsAFileThatWasTemporary)
{
    {
        const auto path = Wrapped();
        // SetTemporary and SetWrapped both work through a const handle, and the last call wins:
        // the file is kept.
        path.SetTemporary();
        path.SetWrapped();
    }
    EXPECT_TRUE(FileExists());
}

TEST_F(SharedPathFiles, AssignmentOverTheLastTemporaryHandleKeepsTheFile)
{
    auto path = Wrapped();
    path.SetTemporary();

    // Assigning a new handle drops the old record's last holder, yet, unlike destruction or Reset,
    // this leaves the temporary file in place.
    path = Vyko::SharedPath();

    EXPECT_TRUE(FileExists());
}

TEST_F(SharedPathFiles, BothResetsRemoveTheTemporaryFileOfTheLastHandle)
{
    for (const bool withNewPath : {false, true})
    {
        // Rewritten each round because the previous round removed it.
        m_tree.WriteFile("house.txt", "walls");
        auto path = Wrapped();
        path.SetTemporary();

        if (withNewPath)
        {
            // Resetting to a new path with false gives a handle that is not wrapped, while the old
            // temporary record loses its last holder.
            path.Reset(m_tree / "other.txt", false);
            EXPECT_FALSE(path.IsWrapped());
            EXPECT_EQ(path.Path(), m_tree / "other.txt");
        }
        else
        {
            // A plain Reset leaves an empty, wrapped path.
            path.Reset();
            EXPECT_TRUE(path.IsWrapped());
            EXPECT_TRUE(path.Path().empty());
        }
        EXPECT_FALSE(FileExists()) << "Reset with new path: " << withNewPath;
    }
}

TEST_F(SharedPathFiles, ResetOfOneCopyLeavesTheFileToTheOthers)
{
    auto path = Wrapped();
    const auto keeper = path;
    path.SetTemporary();

    // Another copy still holds the record, so the file stays and that copy still sees the
    // temporary flag.
    path.Reset();

    EXPECT_TRUE(FileExists());
    EXPECT_FALSE(keeper.IsWrapped());
}

TEST(SharedPath, TemporaryDirectoryOrMissingPathIsLeftAloneSilently)
{
    TempTree tree(TempTree::Layout::Empty);
    std::filesystem::create_directory(tree / "folder");

    for (const char* name : {"folder", "missing.txt"})
    {
        auto path = Vyko::SharedPath::NewWrapped(tree / name);
        path.SetTemporary();
        // Removing a folder or a missing path fails quietly, and the folder itself survives.
        EXPECT_NO_THROW(path.Reset()) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(tree / "folder"));
}

TEST(SharedPath, NewWrappedAppendsTheExtensionOnlyWhenThePathHasNone)
{
    struct Case
    {
        const char* path;
        const char* expected;
    };
    // The standard path extension rules decide. A leading dot, as in ".profile", is not an
    // extension, so one is appended; a trailing dot, as in "house.", is one; dots in the folder
    // name do not count.
    const Case cases[] = {
        {"models/house", "models/house.lum_brk"},
        {"models/house.txt", "models/house.txt"},
        {"models/.profile", "models/.profile.lum_brk"},
        {"models/house.", "models/house."},
        {"models.d/house", "models.d/house.lum_brk"},
    };
    for (const auto& c : cases)
    {
        std::filesystem::path given(c.path);
        const auto path = Vyko::SharedPath::NewWrapped(std::move(given), ".lum_brk");
        EXPECT_EQ(path.String(), c.expected) << c.path;
        EXPECT_TRUE(path.IsWrapped());
        // NewWrapped takes the path by rvalue and leaves the caller's object empty.
        EXPECT_TRUE(given.empty()) << "the path is taken over";
    }
}

TEST(SharedPath, NewWrappedTakesThePathOver)
{
    std::filesystem::path given("models/house.txt");

    const auto path = Vyko::SharedPath::NewWrapped(std::move(given));

    EXPECT_EQ(path.String(), "models/house.txt");
    EXPECT_TRUE(path.IsWrapped());
    EXPECT_TRUE(given.empty());
}

TEST(SharedPath, NewWrappedFromADirectoryEntryCopiesItsPath)
{
    TempTree tree(TempTree::Layout::Empty);
    tree.WriteFile("only.txt", "");

    // The tree holds just one file, so the iterator's current entry is that file, and NewWrapped
    // takes its path from the entry.
    const std::filesystem::directory_iterator entry(tree.Root());
    const auto path = Vyko::SharedPath::NewWrapped(entry);

    EXPECT_EQ(path.Path(), tree / "only.txt");
    EXPECT_TRUE(path.IsWrapped());
}

TEST(SharedPath, NewTemporaryNamesAnUncreatedFileThatStaysUntilMarkedTemporary)
{
    auto path = Vyko::SharedPath::NewTemporary();
    const auto other = Vyko::SharedPath::NewTemporary();

    EXPECT_EQ(path.Path().parent_path(), std::filesystem::temp_directory_path());
    EXPECT_EQ(path.Path().extension(), ".tmp");
    // The stem is 36 characters long, and two calls give different names.
    EXPECT_EQ(path.Path().stem().string().size(), 36u);
    EXPECT_NE(path.String(), other.String());
    // The file is only named, not created, and the handle starts out wrapped.
    EXPECT_FALSE(path.Exists());
    EXPECT_TRUE(path.IsWrapped());

    const auto name = path.Path();
    std::ofstream(name) << "scratch";
    // The handle is still wrapped, so Reset leaves the file the test wrote; the test removes it
    // itself.
    path.Reset();
    EXPECT_TRUE(std::filesystem::exists(name));
    std::filesystem::remove(name);
}

TEST(SharedPath, QueriesOfFilesFoldersAndMissingPathsNeverRaise)
{
    TempTree tree(TempTree::Layout::Empty);
    tree.WriteFile("house.txt", "");
    // Only "/" separates here: a backslash is part of the name.
    tree.WriteFile("back\\slash.brk", "");
    std::filesystem::create_directory(tree / "models");
    // The link points at itself, so looking it up fails like looking up a missing path.
    std::filesystem::create_symlink(tree / "loop", tree / "loop");
    // Paths the file system cannot look up answer like missing ones: none of the questions raises.
    const std::string tooLong(300, 'a');

    struct Case
    {
        const char* name;
        bool exists, isFile, isDirectory;
        const char* fileName;
        const char* extension;
    };
    // Only existing paths report a file name and extension. Missing, looping and over-long paths
    // give empty text for both, and a folder has a name but no extension.
    const Case cases[] = {
        {"house.txt", true, true, false, "house.txt", ".txt"},
        {"back\\slash.brk", true, true, false, "back\\slash.brk", ".brk"},
        {"models", true, false, true, "models", ""},
        {"missing.txt", false, false, false, "", ""},
        {"loop", false, false, false, "", ""},
        {tooLong.c_str(), false, false, false, "", ""},
    };
    for (const auto& c : cases)
    {
        const auto path = Vyko::SharedPath::NewWrapped(tree / c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(path.Exists(), c.exists);
        EXPECT_EQ(path.IsFile(), c.isFile);
        EXPECT_EQ(path.IsDirectory(), c.isDirectory);
        EXPECT_EQ(path.FileName(), c.fileName);
        EXPECT_EQ(path.Extension(), c.extension);
    }
}

TEST(SharedPath, WideTextHoldsOneCodePointPerCharacter)
{
    struct Case
    {
        const char* narrow;
        std::wstring wide;
    };
    // Narrow text is decoded as UTF-8 into one wide character per code point, the emoji included.
    // A stray byte and a cut-off sequence each become a single U+FFFD, while String keeps the
    // original bytes. The literal "bad\xff" "byte" is split so that the escape does not swallow
    // the following letter as a hex digit.
    const Case cases[] = {
        {"models/house.txt", L"models/house.txt"},
        {"caf\xc3\xa9/\xf0\x9f\x98\x80.brk", L"caf\u00e9/\U0001F600.brk"},
        {"bad\xff" "byte", L"bad\uFFFDbyte"},
        {"cut\xe2\x82", L"cut\uFFFD"},
    };
    for (const auto& c : cases)
    {
        const auto path = Vyko::SharedPath::NewWrapped(std::filesystem::path(c.narrow));
        EXPECT_EQ(path.WString(), c.wide) << c.narrow;
        EXPECT_EQ(path.String(), c.narrow);
        // Converting the handle to std::filesystem::path gives the same path as Path().
        EXPECT_EQ(static_cast<std::filesystem::path>(path), path.Path());
    }
}
