#pragma once
// Voxel files and images replace the old file only once the new one is complete, and report any
// failure in the same two log lines: what was not saved, and why.
#include <toolbelt/SharedPath.h>

#include <functional>
#include <iosfwd>
#include <string>

namespace Voxels
{
// True only when the file is written, synced and in place.
bool SaveFile(const Vyko::SharedPath& path, const std::function<void(std::ostream&)>& fill);
void LogSaveFailure(const Vyko::SharedPath& path, const std::string& reason);
} // namespace Voxels
