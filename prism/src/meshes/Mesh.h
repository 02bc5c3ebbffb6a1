#pragma once
// The geometry all instances of one renderable share. Callers fill staging copies of the vertices
// and indices through the builder; the first draw after that bakes them into one device-local
// buffer (vertices, then indices) and the mesh refuses changes until it is reopened. Every bake
// makes a new buffer; an older one is kept until every frame key that drew it has drawn a newer
// one, so frames still in flight never lose their geometry. Indices that point past the vertices
// are refused at the bake, since nothing guards a draw's reads. Held by its renderable and its
// pools. Main thread only.
#include "device/LogicalDevice.h"
#include "memory/MemoryBuffer.h"

#include <prism/Mesh.h>
#include <prism/MeshBuilder.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Vulkan
{
class Mesh final : public IMesh, public IMeshBuilder
{
public:
    // The name is the renderable's, for the log.
    Mesh(boost::intrusive_ptr<LogicalDevice> device, std::string name) : m_name(std::move(name)), m_device(std::move(device)) {}

    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    bool HasContent() const override;
    Common::AlignedBox<float> GetBounds() const override { return m_bounds; }
    IMeshBuilder* GetBuilder(bool reopen) override;

    void SetBounds(const Common::AlignedBox<float>& bounds) override { m_bounds = bounds; }
    void SetPalettedVertices(const std::vector<PalettedVertex>& vertices) override;
    void SetVertices(const std::vector<Vertex>& vertices) override;
    void SetTriangles(const std::vector<IndexTriangle>& triangles) override;
    void SetLines(const std::vector<IndexLine>& lines, float width) override;
    void SetLineWidth(unsigned short width) override { m_lineWidth = width; }
    bool IsEmpty() const override;

    // Records one indexed draw of instanceCount instances whose records lie in instances from
    // offset 0, inside the content kind's render pass with its pipeline bound. Bakes first when
    // due; a mesh that is not baked draws nothing.
    void Draw(VkCommandBuffer commands, const MemoryBuffer* instances, std::uint32_t instanceCount, std::uint64_t frameKey);

    // Copies both staging buffers into a new device-local buffer and waits for the copy; only
    // when the mesh is not baked and both are filled. Indices past the vertices are logged as an
    // error naming the mesh, and both staging buffers dropped: the mesh draws nothing until it is
    // filled again.
    void Bake();
    // The buffer a draw for the frame key binds: the newest, which takes the key's mark from the
    // older ones; older buffers no key marks any more are released. Null while not baked.
    MemoryBuffer* BufferForFrame(std::uint64_t frameKey);
    // The frame key draws no more: it leaves every mark, and older buffers no key marks go.
    void ReleaseFrame(std::uint64_t frameKey);

    bool IsBaked() const { return m_baked; }
    std::uint32_t GetIndexCount() const { return m_indexCount; }
    VkDeviceSize GetVertexBytes() const { return m_vertexBytes; }
    bool IsLineList() const { return m_lines; }
    float GetLineWidth() const { return m_lineWidth; }
    // The newest first.
    const std::deque<boost::intrusive_ptr<MemoryBuffer>>& GetBakedBuffers() const { return m_bakedBuffers; }

private:
    bool HasStaging() const { return m_vertexStaging != nullptr && m_indexStaging != nullptr; }
    // Null for no bytes.
    boost::intrusive_ptr<MemoryBuffer> Stage(const void* bytes, VkDeviceSize size) const;
    template <class Index>
    void SetIndices(const std::vector<Index>& indices, std::uint32_t perIndex, bool lines, float width);
    // Every buffer but the newest that no frame key marks.
    void RetireUnmarked();

    std::string m_name;
    bool m_baked = false;
    Common::AlignedBox<float> m_bounds{};
    std::uint32_t m_indexCount = 0;
    VkDeviceSize m_vertexBytes = 0;
    std::size_t m_vertexCount = 0;
    // The largest index staged; a bake needs it below the vertex count.
    std::uint32_t m_largestIndex = 0;
    bool m_lines = false;
    float m_lineWidth = 0.0f;
    boost::intrusive_ptr<LogicalDevice> m_device;
    // Released in reverse: the baked buffers, then the index staging, then the vertex staging.
    boost::intrusive_ptr<MemoryBuffer> m_vertexStaging;
    boost::intrusive_ptr<MemoryBuffer> m_indexStaging;
    std::deque<boost::intrusive_ptr<MemoryBuffer>> m_bakedBuffers;
};
} // namespace Vulkan
