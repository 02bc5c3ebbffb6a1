#pragma once
// A growing stock of anonymous instances, each valid for one frame: a draw shows the ones handed
// out since the last draw, and at the next frame boundary (drawn or not) the pool hands out from
// the first again. The stock grows in ever larger steps and shrinks only when trimmed towards the
// running average use. Held by its renderable. Main thread only.
#include "device/LogicalDevice.h"
#include "instances/InstanceImpl.h"
#include "memory/FrameInstanceBuffers.h"
#include "meshes/Mesh.h"
#include "pools/InstanceBatch.h"

#include <prism/TransientsPool.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <optional>
#include <string>
#include <vector>

namespace Vulkan
{
class TransientsPoolImpl final : public ITransientsPool
{
public:
    // Reads the registered time provider.
    TransientsPoolImpl(boost::intrusive_ptr<Mesh> mesh, std::string name, boost::intrusive_ptr<LogicalDevice> device);

    IInstance* NextInstance() override;
    void Clear() override;
    std::uint64_t GetCount() const override { return m_stock.size(); }
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    bool IsShown() const override { return m_shown; }
    std::uint64_t Trim(std::uint32_t limit) override;

    // The records of the instances handed out since the last draw, written for the frame key;
    // nothing while hidden, without stock, or when nothing was handed out. Every draw of a shown
    // pool with stock counts as drawn (the time provider's now) and into the average use.
    std::optional<InstanceBatch> PrepareDraw(std::uint64_t frameKey);
    void Draw(VkCommandBuffer commands, std::uint64_t frameKey);
    void ReleaseFrame(std::uint64_t frameKey) { m_buffers.Release(frameKey); }

    std::uint64_t GetLastDrawTime() const { return m_lastDrawTime; }
    float GetAverageUse() const { return m_averageUse; }

private:
    void Grow();
    // The instances handed out since the last draw, or none once a frame boundary has passed.
    std::uint32_t UsedThisFrame() const;

    std::uint64_t m_lastDrawTime;
    bool m_shown = true;
    std::string m_name;
    boost::intrusive_ptr<Mesh> m_mesh;
    FrameInstanceBuffers m_buffers;
    std::uint32_t m_used = 0;
    // The frame boundary count when m_used was last counted.
    std::uint64_t m_usedFrame = 0;
    std::uint32_t m_growthStep = 0;
    std::vector<boost::intrusive_ptr<InstanceImpl>> m_stock;
    float m_averageUse = 1.0f;
};
} // namespace Vulkan
