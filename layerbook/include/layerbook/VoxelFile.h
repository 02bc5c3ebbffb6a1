#pragma once
// Voxel containers, voxel and layer files, and their conversion into brick models. Made once by
// the host, which owns it. Main thread only.
#include <common/Export.h>

namespace Voxels
{
class VYKO_API SVoxelFile
{
public:
    virtual ~SVoxelFile() = default;
};

// One call per process; refuses a second call and a missing message log with an application error.
VYKO_API SVoxelFile* ManufactureVoxelFile();
} // namespace Voxels
