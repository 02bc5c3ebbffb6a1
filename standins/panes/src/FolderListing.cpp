/*
 * Reads what the file dialog lists of a folder and works out the folder and name a dialog starts
 * with. ListFolder walks the folder once, keeps sub-folders apart from the files the extension
 * filter offers, and sorts each group before appending both after "..". StartAt tidies the start
 * path, splits off a file name, then climbs until it reaches an existing folder. The file-system
 * calls report errors through error codes.
 */
#include "FolderListing.h"

#include <toolbelt/TextHelpers.h>

#include <algorithm>
#include <system_error>

namespace UiWindows
{
namespace
{
namespace fs = std::filesystem;

bool Offered(const fs::path& file, const std::vector<std::string>& extensions)
{
    if (extensions.empty())
    {
        return true;
    }
    // extension() keeps the dot, so "a.LUM_BRK" gives ".LUM_BRK" to match ".lum_brk"; a name
    // without one gives an empty text.
    const std::string extension = file.extension().string();
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const std::string& offered) { return Vyko::CaseInsensitiveEqual(extension, offered); });
}

// Names that differ only in case still come in one order every time.
bool ByName(const FolderEntry& left, const FolderEntry& right)
{
    if (Vyko::CaseInsensitiveLess(left.m_name, right.m_name))
    {
        return true;
    }
    if (Vyko::CaseInsensitiveLess(right.m_name, left.m_name))
    {
        return false;
    }
    // Tie-break for case-only differences: "Readme" and "README" compare bytewise, so "README"
    // comes first.
    return left.m_name < right.m_name;
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// Absolute, with ".." and "." resolved by name and no trailing separator.
fs::path Tidy(const fs::path& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error)
    {
        absolute = path;
    }
    absolute = absolute.lexically_normal();
    // lexically_normal keeps a trailing separator, leaving an empty filename: "/home/x/" becomes
    // "/home/x", while a bare root has no relative path and stays.
    if (!absolute.has_filename() && absolute.has_relative_path())
    {
        absolute = absolute.parent_path();
    }
    return absolute;
}
} // namespace

FolderListing ListFolder(const fs::path& folder, const std::vector<std::string>& extensions)
{
    FolderListing listing;
    if (folder.has_relative_path())
    {
        listing.m_entries.push_back({"..", true});
    }
    std::vector<FolderEntry> folders;
    std::vector<FolderEntry> files;
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    // An error on any step ends the walk, and everything gathered so far is dropped below.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error))
    {
        std::error_code kindError;
        const std::string name = entry->path().filename().string();
        // On error both kind checks yield false, so an entry that cannot be examined is skipped.
        if (entry->is_directory(kindError))
        {
            folders.push_back({name, true});
        }
        else if (entry->is_regular_file(kindError) && Offered(entry->path(), extensions))
        {
            files.push_back({name, false});
        }
    }
    if (error)
    {
        listing.m_failure = error.message();
        return listing;
    }
    std::sort(folders.begin(), folders.end(), ByName);
    std::sort(files.begin(), files.end(), ByName);
    listing.m_entries.insert(listing.m_entries.end(), folders.begin(), folders.end());
    listing.m_entries.insert(listing.m_entries.end(), files.begin(), files.end());
    return listing;
}

StartPoint StartAt(const fs::path& start)
{
    StartPoint point;
    fs::path folder = Tidy(start.empty() ? fs::path(".") : start);
    // "/data/scene.lum_brk" gives the name "scene.lum_brk" and the folder "/data".
    if (!IsFolder(folder))
    {
        point.m_fileName = folder.filename().string();
        folder = folder.parent_path();
    }
    while (!IsFolder(folder) && folder.has_relative_path())
    {
        folder = folder.parent_path();
    }
    point.m_folder = IsFolder(folder) ? folder : Tidy(".");
    return point;
}
} // namespace UiWindows
