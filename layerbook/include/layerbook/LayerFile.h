#pragma once
// Layer files: a brick model described as images, each placed against one side of the model box
// at a depth counted inward from that side, with size lines between them. The voxel-file service
// opens them as readers that walk the layers once, front to back. Readers are reference counted;
// one thread at a time.
#include <layerbook/VoxelsContainer.h>

#include <common/Coordinates.h>
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Voxels
{
// The side of the model box a layer image lies against.
enum LayerSide : std::uint32_t
{
    Front = 0,
    Rear = 1,
    Left = 2,
    Right = 3,
    Bottom = 4,
    Top = 5,
};

using LayerSize = Vyko::three_dimensional_coordinate<std::uint16_t>;

struct Layer
{
    // The model size from a size line before this layer.
    std::optional<LayerSize> m_size;
    std::uint16_t m_depth = 0;
    std::uint32_t m_side = Front;
    // None for a layer that only sets the size.
    boost::intrusive_ptr<IVoxelsContainer> m_voxels;

    // Stands for no layer: past the end.
    VYKO_API static const Layer& Empty();
};

class VYKO_API ILayerFileReader : public Vyko::Intrudable
{
public:
    // Moves to the next layer and gives it; at the end it gives the empty layer and stays there.
    // The layer is the reader's and valid until the next call.
    virtual const Layer* Next() = 0;
    // Reads the current layer's image on first use; an image that cannot be read is logged once
    // and leaves the layer without voxels, its size and place kept.
    virtual const Layer* Current() = 0;
    virtual bool AtEnd() const = 0;
    // Every problem logged so far while the file was read and its layers walked, as logged and in
    // that order: the reasons a file gives fewer layers than it names.
    virtual const std::vector<std::string>& Problems() const = 0;
};
} // namespace Voxels
