#pragma once
#include <layerbook/LayerFile.h>
#include <toolbelt/SharedPath.h>

#include <string>
#include <vector>

namespace Voxels
{
// One layer as the file states it; the image is read only when the layer is asked for.
struct LayerEntry
{
    std::optional<LayerSize> m_size;
    std::uint16_t m_depth = 0;
    std::uint32_t m_side = Front;
    // Joined to the layer file's folder; empty for a layer that only sets the size.
    std::string m_imagePath;
};

class LayerFileReader final : public ILayerFileReader
{
public:
    // problems: what reading the file logged.
    LayerFileReader(std::vector<LayerEntry> entries, std::vector<std::string> problems);

    const Layer* Next() override;
    const Layer* Current() override;
    bool AtEnd() const override;
    const std::vector<std::string>& Problems() const override { return m_problems; }

private:
    // Logged as an error and kept.
    void Problem(std::string text);

    std::vector<LayerEntry> m_entries;
    std::vector<std::string> m_problems;
    std::uint64_t m_index;
    std::optional<Layer> m_current;
};

// Never null: every problem is logged and the line skipped; a missing or unreadable file gives a
// reader without layers.
boost::intrusive_ptr<ILayerFileReader> ReadLayerFile(const Vyko::SharedPath& path);
} // namespace Voxels
