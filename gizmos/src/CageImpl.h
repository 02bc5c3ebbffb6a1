#pragma once
#include <gizmos/Cage.h>

#include <prism/Indices.h>
#include <prism/Instance.h>
#include <prism/Vertex.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Tools
{
// Geometry waits here from Rebuild until Show hands it to the renderer.
class CageImpl final : public ICage
{
public:
    CageImpl(float spacing, float girderLength, std::uint32_t lineCount, std::uint32_t layerCount);

    void Show() override;
    void Hide() override;
    void Rebuild(float spacing, float girderLength, std::uint32_t lineCount, std::uint32_t layerCount) override;

private:
    std::vector<Vulkan::Vertex> m_vertices;
    std::vector<Vulkan::IndexLine> m_lines;
    // Null until first shown, and again after Rebuild.
    boost::intrusive_ptr<Vulkan::IInstance> m_instance;
};
} // namespace Tools
