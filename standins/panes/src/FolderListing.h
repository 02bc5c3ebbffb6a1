#pragma once
// What the file dialog lists of a folder and where it starts. Plain file-system reads; any thread.
#include <filesystem>
#include <string>
#include <vector>

namespace UiWindows
{
struct FolderEntry
{
    // As the file system names it, which need not be UTF-8.
    std::string m_name;
    bool m_folder = false;

    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

struct FolderListing
{
    std::vector<FolderEntry> m_entries;
    // Why the folder could not be read; empty when it could.
    std::string m_failure;
};

// ".." first unless the folder is a root, then the sub-folders, then the files whose extension
// is one of extensions (".lum_brk"), letter case aside, or every file when extensions is empty;
// folders and files each by name, letter case aside. Links count as what they lead to; anything
// else (a broken link, a device) is left out. A folder that cannot be read lists ".." alone.
FolderListing ListFolder(const std::filesystem::path& folder, const std::vector<std::string>& extensions);

// The folder a dialog starts in, absolute and without a trailing separator, and the name typed
// in at the start.
struct StartPoint
{
    std::filesystem::path m_folder;
    std::string m_fileName;
};

// A folder starts in itself with no name; anything else in its parent with its own name. Where
// that folder is missing, the nearest existing one above it; with none, the current folder.
StartPoint StartAt(const std::filesystem::path& start);
} // namespace UiWindows
