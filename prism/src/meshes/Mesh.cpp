/*
 * Stages vertices and indices in host-visible buffers and bakes them into one device-local buffer
 * on the next draw, vertices first and indices after them. Each baked buffer carries the frame
 * keys that still draw it. BufferForFrame moves a key's mark onto the newest buffer, and
 * ReleaseFrame removes the key everywhere. RetireUnmarked then drops older buffers that no key
 * marks.
 */
#include "meshes/Mesh.h"

#include "Log.h"
#include "commands/TransientCommandBuffer.h"
#include "meshes/NullMeshBuilder.h"

#include <algorithm>
#include <string>

namespace Vulkan
{
namespace
{
constexpr VkBufferUsageFlags stagingUsage = VK_BUFFER_USAGE_TRANSFER_SRC_BIT | VK_BUFFER_USAGE_TRANSFER_DST_BIT;
constexpr VkMemoryPropertyFlags writtenByTheHost = VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
constexpr VkBufferUsageFlags bakedUsage =
    VK_BUFFER_USAGE_TRANSFER_DST_BIT | VK_BUFFER_USAGE_INDEX_BUFFER_BIT | VK_BUFFER_USAGE_VERTEX_BUFFER_BIT;

// The largest vertex index a primitive names, gathered so the bake can refuse out-of-range
// indices.
std::uint16_t Largest(const IndexTriangle& triangle)
{
    return std::max({triangle.m_first, triangle.m_second, triangle.m_third});
}

std::uint16_t Largest(const IndexLine& line)
{
    return std::max(line.m_first, line.m_second);
}
} // namespace

bool Mesh::HasContent() const
{
    // Baked buffers kept for frames in flight still count as content after the mesh is reopened.
    return m_baked || HasStaging() || !m_bakedBuffers.empty();
}

IMeshBuilder* Mesh::GetBuilder(bool reopen)
{
    if (reopen)
    {
        // Reopening clears only the baked flag. The old buffers stay for frames that drew them,
        // but BufferForFrame returns null until the next bake.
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
    // A null staging buffer leaves HasStaging false, so an empty list never leads to a bake.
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
    // Equal to the byte count asked for, which becomes the index data's offset in the baked
    // buffer.
    m_vertexBytes = m_vertexStaging == nullptr ? 0 : m_vertexStaging->GetSize();
    m_vertexCount = vertices.size();
}

void Mesh::SetVertices(const std::vector<Vertex>& vertices)
{
    m_vertexStaging = Stage(vertices.data(), vertices.size() * sizeof(Vertex));
    m_vertexBytes = m_vertexStaging == nullptr ? 0 : m_vertexStaging->GetSize();
    m_vertexCount = vertices.size();
}

void Mesh::SetTriangles(const std::vector<IndexTriangle>& triangles)
{
    SetIndices(triangles, 3, false, 0.0f);
}

void Mesh::SetLines(const std::vector<IndexLine>& lines, float width)
{
    SetIndices(lines, 2, true, width);
}

template <class Index>
void Mesh::SetIndices(const std::vector<Index>& indices, std::uint32_t perIndex, bool lines, float width)
{
    m_indexStaging = Stage(indices.data(), indices.size() * sizeof(Index));
    // Counts single indices, not primitives: 4 triangles give 12 and 5 lines give 10.
    m_indexCount = static_cast<std::uint32_t>(perIndex * indices.size());
    // Restarted on every call, so the bound reflects only the newest index list.
    m_largestIndex = 0;
    for (const Index& index : indices)
    {
        m_largestIndex = std::max<std::uint32_t>(m_largestIndex, Largest(index));
    }
    m_lines = lines;
    m_lineWidth = width;
}

void Mesh::Bake()
{
    if (m_baked || !HasStaging())
    {
        return;
    }
    // Valid indices run from 0 to count minus 1: a largest index of 10 with 10 vertices is
    // refused. Dropping both staging buffers makes later draws skip the bake instead of logging
    // again.
    if (m_largestIndex >= m_vertexCount)
    {
        Log().Error("Mesh " + m_name + " is not drawn: index " + std::to_string(m_largestIndex) + " points past its " +
                    std::to_string(m_vertexCount) + " vertices.");
        m_vertexStaging = nullptr;
        m_indexStaging = nullptr;
        return;
    }
    const VkDeviceSize indexBytes = m_indexStaging->GetSize();
    auto baked = m_device->GetAllocator().CreateBuffer(m_vertexBytes + indexBytes, bakedUsage,
                                                        VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT);
    // Pushed to the front before the copy, keeping the deque newest first.
    m_bakedBuffers.push_front(baked);
    {
        const auto scoped = BeginTransfer(m_device);
        const VkBufferCopy vertices{0, 0, m_vertexBytes};
        vkCmdCopyBuffer(scoped->Get(), m_vertexStaging->GetBuffer(), baked->GetBuffer(), 1, &vertices);
        // The indices land right after the vertices, at the offset Draw binds as the index buffer.
        const VkBufferCopy indices{0, m_vertexBytes, indexBytes};
        vkCmdCopyBuffer(scoped->Get(), m_indexStaging->GetBuffer(), baked->GetBuffer(), 1, &indices);
        scoped->Finish();
    }
    // The staging buffers are released only after the transfer scope has closed behind Finish.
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
    // The mark is newly added only when this key last drew an older buffer or none at all. With B1
    // marked {1,2}: frame 1 makes B2 {1} and B1 {2}, then frame 2 empties B1, which is retired.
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
        // The newest is captured before erasing, because erase_if moves elements and front() would
        // change.
        std::erase_if(m_bakedBuffers, [newest = m_bakedBuffers.front().get()](const auto& buffer) {
            return buffer.get() != newest && buffer->FrameMarks().empty();
        });
    }
}

void Mesh::Draw(VkCommandBuffer commands, const MemoryBuffer* instances, std::uint32_t instanceCount, std::uint64_t frameKey)
{
    // Baking here makes the first draw after filling the mesh upload it.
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
    // Binding 0 takes the mesh's vertices and binding 1 takes the instance records, both read from
    // offset 0.
    const VkBuffer vertexStreams[] = {geometry->GetBuffer(), instances->GetBuffer()};
    const VkDeviceSize offsets[] = {0, 0};
    vkCmdBindVertexBuffers(commands, 0, 2, vertexStreams, offsets);
    // The same buffer serves as the index buffer, starting at the end of the vertex bytes, with
    // 16-bit indices matching the staged index fields.
    vkCmdBindIndexBuffer(commands, geometry->GetBuffer(), m_vertexBytes, VK_INDEX_TYPE_UINT16);
    vkCmdDrawIndexed(commands, m_indexCount, instanceCount, 0, 0, 0);
}
} // namespace Vulkan
