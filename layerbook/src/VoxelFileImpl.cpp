/*
 * Implements the voxel-file service by passing each call to the text, image and layer-file readers
 * and writers, and by building models from what they return. Models come from the blueprint
 * singleton. Voxels are placed through a transformer for each layer, or with no transform for a
 * container. NewModelFromLayers reads up to the first layer that holds voxels, makes the model,
 * then hands the same reader to ApplyLayers, which carries on from that layer, so the reader's
 * position is state the two methods share. Read failures arrive as VoxelFileError, and
 * TryReadVoxelFile turns them into a logged message and a null result.
 */
#include "VoxelFileImpl.h"

#include "LayerFileReader.h"
#include "Transformers.h"
#include "VoxelImage.h"
#include "VoxelText.h"
#include "VoxelsContainerImpl.h"

#include <bedrock/MessageLog.h>
#include <blueprint/Blueprint.h>
#include <toolbelt/Singleton.h>

namespace Voxels
{
namespace
{
// A layer counts only when its container exists and holds at least one voxel; a null or empty
// container is skipped like a layer without one.
bool HoldsVoxels(const Layer& layer)
{
    return layer.m_voxels && layer.m_voxels->Count() != 0;
}

boost::intrusive_ptr<Model::IModel> NewModel(const std::string& name, const Model::IModel::Cell& size)
{
    return Vyko::Singleton<Model::SBlueprint>::Instance()->NewModel(name, size);
}
} // namespace

boost::intrusive_ptr<IVoxelsContainer> VoxelFileImpl::NewContainer()
{
    return new VoxelsContainerImpl();
}

boost::intrusive_ptr<IVoxelsContainer> VoxelFileImpl::ReadVoxelFile(const Vyko::SharedPath& path)
{
    std::string failure;
    // The failure text is dropped here, so a caller sees only a null result, after the error has
    // already been logged.
    return TryReadVoxelFile(path, failure);
}

boost::intrusive_ptr<IVoxelsContainer> VoxelFileImpl::TryReadVoxelFile(const Vyko::SharedPath& path, std::string& failure)
{
    try
    {
        // Only VoxelFileError is caught; any other exception reaches the caller.
        return ReadVoxelTextFile(path);
    }
    catch (const VoxelFileError& error)
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(error.Message());
        failure = error.Message();
        return nullptr;
    }
}

boost::intrusive_ptr<IVoxelsContainer> VoxelFileImpl::ReadImage(const Vyko::SharedPath& path)
{
    // Unlike TryReadVoxelFile, a missing image raises VoxelFileError instead of giving null.
    if (!path.Exists())
    {
        throw VoxelFileError("File " + path.String() + " not found.");
    }
    return ReadImageVoxels(path.String());
}

boost::intrusive_ptr<ILayerFileReader> VoxelFileImpl::OpenLayerFile(const Vyko::SharedPath& path)
{
    return ReadLayerFile(path);
}

bool VoxelFileImpl::WriteVoxelFile(const boost::intrusive_ptr<IVoxelsContainer>& container, const Vyko::SharedPath& path)
{
    // The container is dereferenced without a check, so it must not be null.
    return WriteVoxelTextFile(*container, path);
}

bool VoxelFileImpl::WriteImage(const boost::intrusive_ptr<IVoxelsContainer>& container, const Vyko::SharedPath& path)
{
    return WriteContainerImage(*container, path);
}

void VoxelFileImpl::ApplyLayers(const boost::intrusive_ptr<Model::IModel>& model, const boost::intrusive_ptr<ILayerFileReader>& reader)
{
    // Iteration starts at the reader's current position, not at the start of the file, and leaves
    // the reader at its end.
    for (; !reader->AtEnd(); reader->Next())
    {
        const Layer& layer = *reader->Current();
        if (layer.m_size)
        {
            // A size layer resizes the model before any later voxels are placed, so the
            // transformer below is always built from the current size.
            model->SetSize(*layer.m_size);
        }
        if (HoldsVoxels(layer))
        {
            const Model::IModel::Cell size = model->GetSize();
            // The transformer maps the layer's side onto the model's current size, offset by the
            // layer's depth along the third axis.
            const auto transformer = MakeTransformer(layer.m_side, {size.m_x, size.m_y, size.m_z}, {0, 0, layer.m_depth});
            PlaceVoxels(*model, *layer.m_voxels, *transformer);
        }
    }
}

void VoxelFileImpl::ApplyContainer(const boost::intrusive_ptr<Model::IModel>& model, const boost::intrusive_ptr<IVoxelsContainer>& container)
{
    PlaceVoxels(*model, *container, NullTransformer());
}

boost::intrusive_ptr<Model::IModel> VoxelFileImpl::NewModelFromLayers(const std::string& name,
                                                                      const boost::intrusive_ptr<ILayerFileReader>& reader)
{
    std::optional<Model::IModel::Cell> size;
    for (; !reader->AtEnd(); reader->Next())
    {
        const Layer& layer = *reader->Current();
        if (layer.m_size)
        {
            // Only the latest size declared before the first voxel layer is kept here; later sizes
            // are applied by ApplyLayers.
            size = layer.m_size;
        }
        if (HoldsVoxels(layer))
        {
            // With no declared size, the model is made just large enough for this layer's voxels
            // on its side and depth. ApplyLayers then starts at this same layer, so these voxels
            // are placed rather than skipped.
            const auto model = NewModel(name, size ? *size : SizeHolding(*layer.m_voxels, layer.m_side, layer.m_depth));
            ApplyLayers(model, reader);
            return model;
        }
    }
    // A reader with no voxel layer gives no model, even when it declares a size.
    return nullptr;
}

boost::intrusive_ptr<Model::IModel> VoxelFileImpl::NewModelFromContainer(const std::string& name,
                                                                         const boost::intrusive_ptr<IVoxelsContainer>& container)
{
    // A null container gives no model and no message; an empty one is logged as a warning.
    if (!container)
    {
        return nullptr;
    }
    if (container->Count() == 0)
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning("Model " + name + " not made: no voxels.");
        return nullptr;
    }
    // The size holds the voxels as they are at depth 0, which matches the untransformed placement
    // done by ApplyContainer.
    const auto model = NewModel(name, SizeHolding(*container, asTheyAre, 0));
    ApplyContainer(model, container);
    return model;
}
} // namespace Voxels
