/*
 * Checks how the host finds its installation folder and restores missing content folders, all
 * inside a temporary installation. The fixture registers a fake message log as the log singleton,
 * so warnings can be read back after each call, and enters a complete tree, so that only what a
 * test removes is missing. The parameterised bin-folder test builds its own empty installation
 * instead, because there only the name of the working folder matters.
 */
#include "host/InstallationFolders.h"

#include <common/ApplicationErrorException.h>
#include <common/ContentPaths.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Exact warning text for one missing folder, given its path relative to the installation root,
// e.g. "content/fonts".
std::string RecreatedWarning(const std::string& folder)
{
    return "'" + folder + "' folder does not exist. Folder will be recreated, but content might be missing. "
           "Validate installation.";
}

class InstallationFolders : public testing::Test
{
protected:
    // Entering the installation makes the relative content paths used by the folder checks resolve
    // inside it.
    InstallationFolders() { installation.Enter(); }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    ::Test::TempInstallation installation;
};

// One bin-folder case: label names the generated test, name is the folder created and stepped
// into, and accepted says whether focusing must succeed or throw.
struct FolderName
{
    const char* label;
    const char* name;
    bool accepted;
};

// Quotes the name so that a case such as "bin " keeps its trailing blank visible in test output.
void PrintTo(const FolderName& folder, std::ostream* stream)
{
    *stream << '"' << folder.name << '"';
}

class BinFolderName : public testing::TestWithParam<FolderName>
{
};

// The cases show the name must equal "bin" apart from letter case: "Bin" and "BIN" pass, while
// "bin2", "binaries" and "bin " are refused.
TEST_P(BinFolderName, InstallationFolderIsTheParentOfAFolderNamedBinInAnyCase)
{
    ::Test::TempInstallation installation(::Test::TempInstallation::Layout::Empty);
    fs::create_directories(installation / GetParam().name);
    installation.Enter();
    // Entering the root first and then stepping into the named child makes that child the working
    // folder whose name is judged.
    fs::current_path(installation / GetParam().name);

    if (GetParam().accepted)
    {
        Core::FocusInstallationFolder();
        // equivalent compares the folders themselves rather than their path spellings.
        EXPECT_TRUE(fs::equivalent(fs::current_path(), installation.Root()));
    }
    else
    {
        EXPECT_THAT([] { Core::FocusInstallationFolder(); },
                    ThrowsMessage<Common::ApplicationErrorException>(
                        StrEq("Expected current path to be a 'bin' folder!")));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, BinFolderName,
                         testing::Values(FolderName{"bin", "bin", true}, FolderName{"Bin", "Bin", true},
                                         FolderName{"BIN", "BIN", true}, FolderName{"bin2", "bin2", false},
                                         FolderName{"binaries", "binaries", false},
                                         FolderName{"TrailingBlank", "bin ", false}),
                         [](const testing::TestParamInfo<FolderName>& info) { return info.param.label; });

TEST(ExecutableFolder, AnExecutableOutsideABinFolderIsRefused)
{
    // The test programs live in build/tests.
    EXPECT_THAT([] { Core::FocusExecutableFolder(); },
                ThrowsMessage<Common::ApplicationErrorException>(StrEq("Could not focus to 'bin' folder!")));
}

TEST_F(InstallationFolders, CompleteTreeIsLeftAloneWithoutWarnings)
{
    Core::EnsureStartFolders();
    Core::EnsureLateFolders();
    EXPECT_THAT(log->Lines(), IsEmpty());
}

TEST_F(InstallationFolders, MissingFolderIsRecreatedAfterOneWarning)
{
    // With only fonts removed, exactly one warning comes from the start checks and the folder
    // exists again afterwards.
    fs::remove_all(installation / Common::Paths::FontsFolder);

    Core::EnsureStartFolders();

    EXPECT_THAT(log->Warnings(), ElementsAre(RecreatedWarning("content/fonts")));
    EXPECT_TRUE(fs::is_directory(installation / Common::Paths::FontsFolder));
}

// Once content is gone, each nested folder is found missing in turn after its parent has been
// recreated empty, so the warnings record the full check order. There is none for content/models
// on its own, only for its autosave folder.
TEST_F(InstallationFolders, MissingContentIsRecreatedFolderByFolderInCheckOrder)
{
    fs::remove_all(installation / Common::Paths::ContentFolder);

    Core::EnsureStartFolders();
    Core::EnsureLateFolders();

    EXPECT_THAT(log->Warnings(),
                ElementsAre(RecreatedWarning("content"), RecreatedWarning("content/config"),
                            RecreatedWarning("content/shaders"), RecreatedWarning("content/shaders/compiled"),
                            RecreatedWarning("content/fonts"), RecreatedWarning("content/textures"),
                            RecreatedWarning("content/ui_icons"), RecreatedWarning("content/models/autosave"),
                            RecreatedWarning("content/mesh"), RecreatedWarning("content/mesh/cache"),
                            RecreatedWarning("content/sprites")));
    EXPECT_TRUE(fs::is_directory(installation / Common::Paths::AutosaveFolder));
}

TEST_F(InstallationFolders, MissingModelsFolderComesBackWithItsAutosaveFolder)
{
    // The models folder has no check of its own; recreating autosave brings it back, which gives
    // just one warning.
    fs::remove_all(installation / Common::Paths::ModelsFolder);

    Core::EnsureStartFolders();
    Core::EnsureLateFolders();

    EXPECT_THAT(log->Warnings(), ElementsAre(RecreatedWarning("content/models/autosave")));
    EXPECT_TRUE(fs::is_directory(installation / Common::Paths::AutosaveFolder));
}

TEST_F(InstallationFolders, FileInPlaceOfAFolderCountsAsPresent)
{
    fs::remove_all(installation / Common::Paths::TexturesFolder);
    // A plain file at the folder's path satisfies the check: nothing is logged and the file is
    // left in place.
    installation.WriteFile(Common::Paths::TexturesFolder, "not a folder");

    Core::EnsureFolder(Common::Paths::TexturesFolder);

    EXPECT_THAT(log->Lines(), IsEmpty());
    EXPECT_TRUE(fs::is_regular_file(installation / Common::Paths::TexturesFolder));
}

TEST_F(InstallationFolders, FolderThatCannotBeCreatedEndsStartUp)
{
    fs::remove_all(installation / Common::Paths::ModelsFolder);
    // A file where the parent folder belongs makes the creation fail. The warning is still logged
    // first, and then the application error is thrown.
    installation.WriteFile(Common::Paths::ModelsFolder, "a file where a folder belongs");

    EXPECT_THAT([] { Core::EnsureFolder(Common::Paths::AutosaveFolder); },
                ThrowsMessage<Common::ApplicationErrorException>(StrEq("Failed to recreate folder!")));
    EXPECT_THAT(log->Warnings(), ElementsAre(RecreatedWarning("content/models/autosave")));
}
} // namespace
