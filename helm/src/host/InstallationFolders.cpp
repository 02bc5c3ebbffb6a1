/*
 * Moves the working folder to the installation root and makes sure the content folders exist.
 * FocusExecutableFolder enters the folder that holds the executable. FocusInstallationFolder
 * checks that the current folder is the bin folder, steps up to its parent and remembers the bin
 * path. After that the folder paths resolve against the root. EnsureStartFolders and
 * EnsureLateFolders recreate missing folders and warn through the message log.
 */
#include "InstallationFolders.h"

#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <common/ContentPaths.h>
#include <toolbelt/Singleton.h>

#include <filesystem>
#include <locale>
#include <system_error>

namespace Core
{
namespace
{
namespace fs = std::filesystem;

// Set once, while the program starts up on its one thread.
fs::path programFolder;

bool IsBinFolder(const fs::path& folder)
{
    // The last path component is lowered character by character with the default locale before the
    // comparison.
    std::string name = folder.filename().string();
    const std::locale locale;
    for (char& character : name)
    {
        character = std::tolower(character, locale);
    }
    return name == Common::Paths::BinFolder;
}
} // namespace

void FocusExecutableFolder()
{
    std::error_code error;
    // /proc/self/exe links to the running executable on Linux; the error code form reports failure
    // instead of throwing.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // Without its own path the program judges the folder it was started in, one check later.
    if (error || executable.empty())
    {
        return;
    }
    const fs::path folder = executable.parent_path();
    if (!IsBinFolder(folder))
    {
        throw Common::ApplicationErrorException("Could not focus to 'bin' folder!");
    }
    fs::current_path(folder);
}

void FocusInstallationFolder()
{
    const fs::path current = fs::current_path();
    if (!fs::is_directory(fs::status(current)))
    {
        throw Common::ApplicationErrorException("Expected current path to be a folder!");
    }
    if (!IsBinFolder(current))
    {
        throw Common::ApplicationErrorException("Expected current path to be a 'bin' folder!");
    }
    // current was read before the change, so programFolder keeps the bin path. For example,
    // /opt/app/bin is kept while the working folder becomes /opt/app.
    fs::current_path(current.parent_path());
    programFolder = current;
}

fs::path ProgramFolder()
{
    // Before FocusInstallationFolder succeeds, it falls back to the current folder joined with
    // BinFolder.
    return programFolder.empty() ? fs::current_path() / Common::Paths::BinFolder : programFolder;
}

void EnsureFolder(std::string path)
{
    // Any existing entry counts, a file included; then nothing is logged or created.
    if (fs::exists(path))
    {
        return;
    }
    Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning(
        "'" + path + "'" + " folder does not exist. " + "Folder will be recreated, but content might be missing." +
        " Validate installation.");
    // Missing parents are created too: a lost content/models must not end the program at its
    // autosave folder.
    try
    {
        fs::create_directories(path);
    }
    catch (const fs::filesystem_error&)
    {
        // A filesystem error becomes an application error, so the host reports it with that tag.
        throw Common::ApplicationErrorException("Failed to recreate folder!");
    }
}

void EnsureStartFolders()
{
    namespace Paths = Common::Paths;
    for (const std::string* folder :
         {&Paths::ContentFolder, &Paths::ConfigFolder, &Paths::ShadersFolder, &Paths::CompiledShadersFolder,
          &Paths::FontsFolder, &Paths::TexturesFolder, &Paths::UiIconsFolder, &Paths::AutosaveFolder,
          &Paths::MeshFolder, &Paths::MeshCacheFolder})
    {
        EnsureFolder(*folder);
    }
}

void EnsureLateFolders()
{
    // These run from RunSystem after the environment and shader compilation, not at start-up.
    EnsureFolder(Common::Paths::SpritesFolder);
    EnsureFolder(Common::Paths::ModelsFolder);
}
} // namespace Core
