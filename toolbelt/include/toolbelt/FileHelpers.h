#pragma once
// Whole-file reading and file-name cleaning shared by every library. The results belong to the
// caller; the functions keep no state and may be called from any thread.
#include <common/Export.h>
#include <toolbelt/SharedPath.h>

#include <string>
#include <vector>

namespace Vyko
{
// The file's bytes. A missing path, or one the file system cannot look up (a name too long, a
// loop of links), gives an empty result; a directory, or a path that cannot be opened or read as a
// regular file, raises std::filesystem::filesystem_error naming the path.
VYKO_API std::string ReadWholeFileToString(const SharedPath& path);
VYKO_API std::vector<char> ReadWholeFile(const SharedPath& path);

// Any text made usable as a file name: trimmed, no leading dots, no device name, no forbidden
// characters, never empty ("filename").
VYKO_API std::string SanitizeFileName(std::string name);
} // namespace Vyko
