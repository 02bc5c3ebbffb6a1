#include "meshes/Mesh.h"

#include "commands/TransientCommandBuffer.h"
#include "meshes/NullMeshBuilder.h"

namespace Vulkan
{
namespace
{
constexpr VkBufferUsageFlags stagingUsage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT;
constexpr VkMemoryPropertyFlags writtenByTheHost = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
constexpr VkBufferUsageFlags bakedUsage =
    VK_BUFFER_USAGE_TRANSFER_DST_BIT | VK_BUFFER_USAGE_INDEX_BUFFER_BIT | VK_BUFFER_USAGE_VERTEX_BUFFER_BIT;
} // namespace

bool Mesh::HasContent() const
{
    return m_baked || HasStaging() || !m_bakedBuffers.empty();
}

IMeshBuilder* Mesh::GetBuilder(bool reopen)
{
    if (reopen)
    {
        m_baked = false;
        return this;
    }
    if (m_baked)
    {
        return &NullMeshBuilder::Shared();
    }
    return this;
}

bool Mesh::IsEmpty() const
{
    return !HasStaging() && !m_baked;
}

boost::intrusive_ptr<MemoryBuffer> Mesh::Stage(const void* bytes, VkDeviceSize size) const
{
    if (size == 0)
    {
        return nullptr;
    }
    auto buffer = m_device->GetAllocator().CreateBuffer(size, stagingUsage, writtenByTheHost);
    WriteBytes(*buffer, bytes, size, 0);
    return buffer;
}

void Mesh::SetPalettedVertices(const std::vector<PalettedVertex>& vertices)
{
    m_vertexStaging = Stage(vertices.data(), vertices.size() * sizeof(PalettedVertex));
    m_vertexBytes = m_vertexStaging == nullptr ? 0 : m_vertexStaging->GetSize();
}

void Mesh::SetVertices(const std::vector<Vertex>& vertices)
{
    m_vertexStaging = Stage(vertices.data(), vertices.size() * sizeof(Vertex));
    m_vertexBytes = m_vertexStaging == nullptr ? 0 : m_vertexStaging->GetSize();
}

void Mesh::SetTriangles(const std::vector<IndexTriangle>& triangles)
{
    SetIndices(triangles.data(), triangles.size() * sizeof(IndexTriangle), static_cast<std::uint32_t>(3 * triangles.size()),
               false, 0.0f);
}

void Mesh::SetLines(const std::vector<IndexLine>& lines, float width)
{
    SetIndices(lines.data(), lines.size() * sizeof(IndexLine), static_cast<std::uint32_t>(2 * lines.size()), true, width);
}

void Mesh::SetIndices(const void* bytes, VkDeviceSize size, std::uint32_t indexCount, bool lines, float width)
{
    m_indexStaging = Stage(bytes, size);
    m_indexCount = indexCount;
    m_lines = lines;
    m_lineWidth = width;
}

void Mesh::Bake()
{
    if (m_baked || !HasStaging())
    {
        return;
    }
    const VkDeviceSize indexBytes = m_indexStaging->GetSize();
    auto baked = m_device->GetAllocator().CreateBuffer(m_vertexBytes + indexBytes, bakedUsage,
                                                        VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    m_bakedBuffers.push_front(baked);
    {
        const auto transfer = MakeTransferCommandBuffer(m_device);
        const auto scoped = transfer->Begin(m_device->GetTransferQueue());
        const VkBufferCopy vertices{0, 0, m_vertexBytes};
        vkCmdCopyBuffer(scoped->Get(), m_vertexStaging->GetBuffer(), baked->GetBuffer(), 1, &vertices);
        const VkBufferCopy indices{0, m_vertexBytes, indexBytes};
        vkCmdCopyBuffer(scoped->Get(), m_indexStaging->GetBuffer(), baked->GetBuffer(), 1, &indices);
    }
    m_vertexStaging = nullptr;
    m_indexStaging = nullptr;
    m_baked = true;
}

MemoryBuffer* Mesh::BufferForFrame(std::uint64_t frameKey)
{
    if (!m_baked || m_bakedBuffers.empty())
    {
        return nullptr;
    }
    MemoryBuffer& newest = *m_bakedBuffers.front();
    if (newest.FrameMarks().insert(frameKey).second)
    {
        for (auto older = m_bakedBuffers.begin() + 1; older != m_bakedBuffers.end(); ++older)
        {
            (*older)->FrameMarks().erase(frameKey);
        }
        RetireUnmarked();
    }
    return &newest;
}

void Mesh::ReleaseFrame(std::uint64_t frameKey)
{
    for (const auto& buffer : m_bakedBuffers)
    {
        buffer->FrameMarks().erase(frameKey);
    }
    RetireUnmarked();
}

void Mesh::RetireUnmarked()
{
    // The newest stays even unmarked: it is what the next draw binds.
    if (m_bakedBuffers.size() > 1)
    {
        std::erase_if(m_bakedBuffers, [newest = m_bakedBuffers.front().get()](const auto& buffer) {
            return buffer.get() != newest && buffer->FrameMarks().empty();
        });
    }
}

void Mesh::Draw(VkCommandBuffer commands, const MemoryBuffer* instances, std::uint32_t instanceCount, std::uint64_t frameKey)
{
    Bake();
    const MemoryBuffer* geometry = BufferForFrame(frameKey);
    if (geometry == nullptr)
    {
        return;
    }
    if (m_lines)
    {
        vkCmdSetLineWidth(commands, m_lineWidth);
    }
    const VkBuffer vertexStreams[] = {geometry->GetBuffer(), instances->GetBuffer()};
    const VkDeviceSize offsets[] = {0, 0};
    vkCmdBindVertexBuffers(commands, 0, 2, vertexStreams, offsets);
    vkCmdBindIndexBuffer(commands, geometry->GetBuffer(), m_vertexBytes, VK_INDEX_TYPE_UINT16);
    vkCmdDrawIndexed(commands, m_indexCount, instanceCount, 0, 0, 0);
}
} // namespace Vulkan
