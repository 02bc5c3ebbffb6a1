#pragma once
// Voxel, image and layer files are read only from regular files: a pipe would block the reading
// for ever and a device such as /dev/zero never ends.
#include <string>

namespace Voxels
{
// A descriptor for reading, or -1 when the path is no regular file that can be opened.
int OpenRegularFile(const std::string& path);
} // namespace Voxels
