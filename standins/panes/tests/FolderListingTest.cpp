/*
 * Checks how the file dialog lists a folder and where it starts. ListFolder takes a folder and the
 * offered extensions and returns entries (name, whether it is a folder) plus a failure text. The
 * listing puts ".." first except at "/", then folders, then files whose extension is offered, each
 * group by name ignoring case. StartAt turns a typed start path into the folder to open and the
 * file name to keep.
 */
#include "FolderListing.h"

#include <testsupport/TempInstallation.h>
#include <testsupport/Unprivileged.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using UiWindows::FolderEntry;

// All lower case, so "B.LUM_VXL" being listed shows that extensions match ignoring letter case.
const std::vector<std::string> EditorExtensions{".lum_brk", ".lum_vxl", ".png", ".lum_lyr"};

// The second member is true for a folder.
FolderEntry Folder(const std::string& name)
{
    return {name, true};
}

FolderEntry File(const std::string& name)
{
    return {name, false};
}

class FolderListing : public testing::Test
{
protected:
    // Each test gets its own empty folder, so listings hold only what the test made.
    FolderListing() : m_folder(::Test::TempInstallation::Layout::Empty) {}

    fs::path Root() const { return m_folder.Root(); }
    // An empty file is enough: only the name is listed.
    void Touch(const std::string& name) const { m_folder.WriteFile(name, ""); }

    ::Test::TempInstallation m_folder;
};

TEST_F(FolderListing, ListsUpFoldersAndOfferedFilesOnlyIgnoringLetterCase)
{
    // "c.txt" and "noextension" match no offered extension, so they must be left out.
    for (const char* name : {"a.lum_brk", "B.LUM_VXL", "c.txt", "noextension"})
    {
        Touch(name);
    }
    fs::create_directory(Root() / "sub");

    const auto listing = UiWindows::ListFolder(Root(), EditorExtensions);

    EXPECT_THAT(listing.m_entries,
                testing::ElementsAre(Folder(".."), Folder("sub"), File("a.lum_brk"), File("B.LUM_VXL")));
    EXPECT_EQ(listing.m_failure, "");
}

TEST_F(FolderListing, FoldersComeFirstAndEachGroupGoesByNameIgnoringLetterCase)
{
    for (const char* name : {"b.png", "A.png", "a.png", "z.lum_brk"})
    {
        Touch(name);
    }
    for (const char* name : {"Zoo", "apple.lum_brk", "Banana"})
    {
        fs::create_directory(Root() / name);
    }

    // "apple.lum_brk" is a folder, and the extension filter does not drop it, so the filter
    // applies to files only.
    const auto listing = UiWindows::ListFolder(Root(), EditorExtensions);

    // Names equal but for case keep one order: their bytes.
    EXPECT_THAT(listing.m_entries,
                testing::ElementsAre(Folder(".."), Folder("apple.lum_brk"), Folder("Banana"), Folder("Zoo"),
                                     File("A.png"), File("a.png"), File("b.png"), File("z.lum_brk")));
}

TEST_F(FolderListing, NoExtensionsOfferEveryFile)
{
    Touch("c.txt");
    Touch("d");

    // An empty extension list means no filter, not no files.
    EXPECT_THAT(UiWindows::ListFolder(Root(), {}).m_entries,
                testing::ElementsAre(Folder(".."), File("c.txt"), File("d")));
}

TEST_F(FolderListing, LinksCountAsWhatTheyLeadToAndBrokenOnesAreLeftOut)
{
    fs::create_directory(Root() / "real");
    Touch("real.lum_brk");
    fs::create_directory_symlink(Root() / "real", Root() / "linked");
    fs::create_symlink(Root() / "real.lum_brk", Root() / "linked.lum_brk");
    // "gone.lum_brk" is never made, so this link leads nowhere.
    fs::create_symlink(Root() / "gone.lum_brk", Root() / "broken.lum_brk");

    EXPECT_THAT(UiWindows::ListFolder(Root(), EditorExtensions).m_entries,
                testing::ElementsAre(Folder(".."), Folder("linked"), Folder("real"), File("linked.lum_brk"),
                                     File("real.lum_brk")));
}

TEST_F(FolderListing, TheRootHasNoWayUp)
{
    // "/" has no parent, so no ".." entry.
    const auto listing = UiWindows::ListFolder("/", {});

    ASSERT_FALSE(listing.m_entries.empty());
    EXPECT_NE(listing.m_entries.front().m_name, "..");
}

TEST_F(FolderListing, AFolderThatCannotBeReadListsTheWayUpAloneAndSaysWhy)
{
    const auto missing = UiWindows::ListFolder(Root() / "missing", EditorExtensions);
    EXPECT_THAT(missing.m_entries, testing::ElementsAre(Folder("..")));
    EXPECT_NE(missing.m_failure, "");

    fs::create_directory(Root() / "closed");
    m_folder.WriteFile("closed/hidden.lum_brk", "");
    // The owner keeps every right after this, so the read is tried as an unprivileged user, since
    // a privileged one would bypass the permissions.
    fs::permissions(Root() / "closed", fs::perms::none);
    const fs::path closed = Root() / "closed";
    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] {
        const auto listing = UiWindows::ListFolder(closed, EditorExtensions);
        return listing.m_entries == std::vector<FolderEntry>{Folder("..")} && !listing.m_failure.empty();
    }));
    // Gives the owner access again, so the folder and its file can be removed after the test.
    fs::permissions(closed, fs::perms::owner_all);
}

struct StartCase
{
    const char* name;
    // Relative to the test's folder, which is the current folder.
    std::string start;
    // Relative to the test's folder; empty for the folder itself.
    std::string folder;
    std::string fileName;

    // Test output shows only the case's name.
    friend void PrintTo(const StartCase& value, std::ostream* stream) { *stream << value.name; }
};

class StartPoint : public testing::TestWithParam<StartCase>
{
};

TEST_P(StartPoint, IsTheNearestExistingFolderWithTheStartsFileName)
{
    ::Test::TempInstallation folder(::Test::TempInstallation::Layout::Empty);
    fs::create_directories(folder / "models/sub");
    folder.WriteFile("models/x.lum_brk", "");
    // Entering the folder makes the relative starts resolve against it.
    folder.Enter();
    // Compared with the current path as the process sees it, not the folder's root.
    const fs::path root = fs::current_path();

    const auto start = UiWindows::StartAt(GetParam().start);

    EXPECT_EQ(start.m_folder, GetParam().folder.empty() ? root : root / GetParam().folder);
    EXPECT_EQ(start.m_fileName, GetParam().fileName);
}

// For "models/gone/deeper/y.lum_brk", "gone" and "deeper" do not exist, so the folder falls back
// to "models", the nearest one that does, and "y.lum_brk" is kept.
INSTANTIATE_TEST_SUITE_P(
    FileDialog, StartPoint,
    testing::Values(StartCase{"AFolderItself", "models", "models", ""},
                    StartCase{"AFolderWithATrailingSeparator", "models/", "models", ""},
                    StartCase{"AFileInItsFolder", "models/x.lum_brk", "models", "x.lum_brk"},
                    StartCase{"ANewFileInItsFolder", "models/new.lum_brk", "models", "new.lum_brk"},
                    StartCase{"AFileInAMissingFolderInTheNearestAbove", "models/gone/deeper/y.lum_brk", "models",
                              "y.lum_brk"},
                    StartCase{"WayUpResolvedByName", "models/sub/../x.lum_brk", "models", "x.lum_brk"},
                    StartCase{"NothingInTheCurrentFolder", "", "", ""}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });
} // namespace
