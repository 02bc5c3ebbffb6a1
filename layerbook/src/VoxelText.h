#pragma once
// The voxel text file: a colour table, then the voxels in layers of equal z and rows of equal y,
// each naming its colour by its place in the table. The voxel-file service reads and writes
// through these functions; they keep no state.
#include <layerbook/VoxelFileError.h>
#include <layerbook/VoxelsContainer.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>
#include <string>
#include <string_view>

namespace Voxels
{
// Raises VoxelFileError for a missing, unreadable or malformed file; a container is made only
// once the whole file has been read.
boost::intrusive_ptr<IVoxelsContainer> ReadVoxelTextFile(const Vyko::SharedPath& path);
// The same reading of a text held in memory.
boost::intrusive_ptr<IVoxelsContainer> ReadVoxelText(std::string_view text);

// True only when the whole file is in place; otherwise logs "Failed to save file <path>" and
// leaves the old file as it was.
bool WriteVoxelTextFile(const IVoxelsContainer& container, const Vyko::SharedPath& path);
// The text the file would hold.
std::string FormatVoxelText(const IVoxelsContainer& container);
} // namespace Voxels
