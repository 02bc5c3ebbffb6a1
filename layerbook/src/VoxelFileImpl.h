/*
 * Declares the concrete voxel-file service as a final implementation of SVoxelFile. It has no
 * fields, so each call depends only on its arguments and on the position of any reader passed in.
 */
#pragma once
#include <layerbook/VoxelFile.h>

namespace Voxels
{
class VoxelFileImpl final : public SVoxelFile
{
public:
    boost::intrusive_ptr<IVoxelsContainer> NewContainer() override;
    boost::intrusive_ptr<IVoxelsContainer> ReadVoxelFile(const Vyko::SharedPath& path) override;
    // Like ReadVoxelFile, but a read error's message is also written to failure, and the result is
    // null.
    boost::intrusive_ptr<IVoxelsContainer> TryReadVoxelFile(const Vyko::SharedPath& path, std::string& failure) override;
    boost::intrusive_ptr<IVoxelsContainer> ReadImage(const Vyko::SharedPath& path) override;
    boost::intrusive_ptr<ILayerFileReader> OpenLayerFile(const Vyko::SharedPath& path) override;
    bool WriteVoxelFile(const boost::intrusive_ptr<IVoxelsContainer>& container, const Vyko::SharedPath& path) override;
    bool WriteImage(const boost::intrusive_ptr<IVoxelsContainer>& container, const Vyko::SharedPath& path) override;
    // Applies layers from the reader's current position onward and leaves the reader at its end.
    void ApplyLayers(const boost::intrusive_ptr<Model::IModel>& model, const boost::intrusive_ptr<ILayerFileReader>& reader) override;
    void ApplyContainer(const boost::intrusive_ptr<Model::IModel>& model, const boost::intrusive_ptr<IVoxelsContainer>& container) override;
    // Returns null when no layer holds voxels; otherwise the model holds every layer from the
    // first voxel layer on.
    boost::intrusive_ptr<Model::IModel> NewModelFromLayers(const std::string& name,
                                                           const boost::intrusive_ptr<ILayerFileReader>& reader) override;
    boost::intrusive_ptr<Model::IModel> NewModelFromContainer(const std::string& name,
                                                              const boost::intrusive_ptr<IVoxelsContainer>& container) override;
};
} // namespace Voxels
