#pragma once
// Images as strips of square slices of voxels: slices side by side in an image at least as wide as
// high, stacked in a higher one; the short side is the slice edge. Opaque pixels are voxels.
#include <layerbook/VoxelFileError.h>
#include <layerbook/VoxelsContainer.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>
#include <string>

namespace Voxels
{
// Any image the decoder knows. Raises VoxelFileError for a file that is no image, has both sides
// above 256 pixels or more than 256 slices; the size is checked before the pixels are decoded.
boost::intrusive_ptr<IVoxelsContainer> ReadImageVoxels(const std::string& path);
// A PNG whose slices start at position 0, with an edge that holds every voxel's x and y. False
// with a logged error when it is not in place, or when the container holds no voxels.
bool WriteContainerImage(const IVoxelsContainer& container, const Vyko::SharedPath& path);
} // namespace Voxels
