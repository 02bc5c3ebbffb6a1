#pragma once
// Engine files written into the result folder and read back: a generated voxel container, a voxel
// image, a palette reduction, a texture atlas and a brick model. Each round trip writes a first
// file and a copy, for a host to compare; nothing here compares or reports. Services are found
// through the registry at each use (Vyko::MissingInstance without one). Main thread only.
#include <layerbook/VoxelsContainer.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace Selfcheck
{
// The files in the order they are written, relative to the installation folder.
std::array<std::string, 9> FileTestOutputs();

// 512 voxels drawn from the seed step into the container, each written with SetColor, which
// leaves an occupied position as it is.
void GenerateVoxels(Voxels::IVoxelsContainer& container);

enum class AtlasImage
{
    Group,
    Single,
    Cursor,
    Check,
};

// The image the atlas takes under the key "Item" + index.
AtlasImage AtlasImageFor(int index);

// Replaces the held voxel container and atlas. Raises Voxels::VoxelFileError when the single
// engine's image is missing or unusable; the steps after it do not run.
void RunFileTests();
} // namespace Selfcheck
