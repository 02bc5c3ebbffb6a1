#pragma once
// Looking up paths that come from outside: content lists and configured file names.
#include <filesystem>
#include <system_error>

namespace Tools
{
// A path the system cannot even look at (a name longer than the file system allows, a folder
// without search permission) counts as missing, so the caller's fallback and warning apply
// instead of a filesystem error escaping.
inline bool PathExists(const std::filesystem::path& path)
{
    std::error_code unused;
    return std::filesystem::exists(path, unused);
}
} // namespace Tools
