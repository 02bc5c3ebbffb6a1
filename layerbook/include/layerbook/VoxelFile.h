#pragma once
// The entry to everything about voxels: containers, voxel files (".lum_vxl"), voxel images, layer
// files (".lum_lyr"), and brick models made from them. Made once by the host, which owns it; the
// model service is found in the registry when a model is made. Containers, models and readers
// given to it must not be null, but for NewModelFromContainer. Main thread only.
#include <layerbook/LayerFile.h>
#include <layerbook/VoxelFileError.h>
#include <layerbook/VoxelsContainer.h>

#include <blueprint/Model.h>
#include <common/Export.h>
#include <toolbelt/SharedPath.h>

#include <boost/intrusive_ptr.hpp>
#include <string>

namespace Voxels
{
class VYKO_API SVoxelFile
{
public:
    virtual ~SVoxelFile() = default;

    virtual boost::intrusive_ptr<IVoxelsContainer> NewContainer() = 0;
    // A file that cannot be read is logged as an error with the reader's message and gives null.
    virtual boost::intrusive_ptr<IVoxelsContainer> ReadVoxelFile(const Vyko::SharedPath& path) = 0;
    // Reads and logs as ReadVoxelFile does, and where that gives null, also the reader's message,
    // for callers that tell the user why.
    virtual boost::intrusive_ptr<IVoxelsContainer> TryReadVoxelFile(const Vyko::SharedPath& path, std::string& failure) = 0;
    // Raises VoxelFileError for a missing file or one that is no usable image.
    virtual boost::intrusive_ptr<IVoxelsContainer> ReadImage(const Vyko::SharedPath& path) = 0;
    // Never null: a missing or broken file gives a reader of the layers it could read, all logged.
    virtual boost::intrusive_ptr<ILayerFileReader> OpenLayerFile(const Vyko::SharedPath& path) = 0;
    // Both true only when the whole file is in place; otherwise "Failed to save file <path>" is
    // logged and any old file is left as it was. A container without voxels is no image.
    virtual bool WriteVoxelFile(const boost::intrusive_ptr<IVoxelsContainer>& container, const Vyko::SharedPath& path) = 0;
    virtual bool WriteImage(const boost::intrusive_ptr<IVoxelsContainer>& container, const Vyko::SharedPath& path) = 0;
    // Walks the reader to its end, resizing the model at size lines and placing each layer's
    // voxels as cube bricks against its side.
    virtual void ApplyLayers(const boost::intrusive_ptr<Model::IModel>& model,
                             const boost::intrusive_ptr<ILayerFileReader>& reader) = 0;
    // One cube brick per voxel at (x, max y - y, z): image rows grow downwards, models upwards.
    virtual void ApplyContainer(const boost::intrusive_ptr<Model::IModel>& model,
                                const boost::intrusive_ptr<IVoxelsContainer>& container) = 0;
    // Null when the reader ends before a layer with voxels.
    virtual boost::intrusive_ptr<Model::IModel> NewModelFromLayers(const std::string& name,
                                                                   const boost::intrusive_ptr<ILayerFileReader>& reader) = 0;
    // Sized so that every voxel lands inside; null for a null or empty container.
    virtual boost::intrusive_ptr<Model::IModel> NewModelFromContainer(const std::string& name,
                                                                      const boost::intrusive_ptr<IVoxelsContainer>& container) = 0;
};

// One call per process: every call counts, so a second one is refused ("Second instance of
// SVoxelFile!") even after a first that failed; needs the message log. The caller owns the result.
VYKO_API SVoxelFile* ManufactureVoxelFile();
} // namespace Voxels
