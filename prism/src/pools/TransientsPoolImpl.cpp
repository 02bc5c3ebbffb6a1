/*
 * Hands out anonymous instances from a stock that grows on demand, and counts how many are in use
 * in the current frame by comparing against the global frame boundary count. A draw uploads only
 * the instances handed out so far. It then resets the count and folds it into a running average,
 * and Trim uses that average to shrink the stock. Instances are owned by the stock, and callers
 * get raw pointers.
 */
#include "pools/TransientsPoolImpl.h"

#include "pools/FrameBoundary.h"

#include <bedrock/TimeProvider.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace Vulkan
{
namespace
{
// Grow step n adds n × 5 instances, capped at 50: the first grows add 5, 10 and 15, for 30 in all.
constexpr std::uint32_t largestGrowthStep = 10;
constexpr std::uint32_t instancesPerGrowthStep = 5;

std::uint64_t Now()
{
    return Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
}
} // namespace

TransientsPoolImpl::TransientsPoolImpl(boost::intrusive_ptr<Mesh> mesh, std::string name, boost::intrusive_ptr<LogicalDevice> device)
    : m_lastDrawTime(Now()), m_name(std::move(name)), m_mesh(std::move(mesh)), m_buffers(std::move(device))
{
}

std::uint32_t TransientsPoolImpl::UsedThisFrame() const
{
    // A count taken under an earlier frame boundary reads as 0.
    return m_usedFrame == FrameBoundaryCount() ? m_used : 0;
}

IInstance* TransientsPoolImpl::NextInstance()
{
    m_used = UsedThisFrame();
    m_usedFrame = FrameBoundaryCount();
    // Grows until the next slot exists, which can take more than one step once Clear or Trim has
    // emptied the stock.
    while (m_used >= m_stock.size())
    {
        Grow();
    }
    return m_stock[m_used++].get();
}

void TransientsPoolImpl::Grow()
{
    m_growthStep = std::min(m_growthStep + 1, largestGrowthStep);
    const std::uint32_t added = m_growthStep * instancesPerGrowthStep;
    m_stock.reserve(m_stock.size() + added);
    for (std::uint32_t i = 0; i < added; ++i)
    {
        // Each new instance is named from the count in use upward, and has index 0 and the null
        // tether, so nothing reports changes for it.
        m_stock.emplace_back(new InstanceImpl("/T" + std::to_string(m_used + i), 0, &NullTether()));
    }
}

void TransientsPoolImpl::Clear()
{
    m_stock.clear();
    m_used = 0;
    // Resetting the step makes the next Grow add 5 again.
    m_growthStep = 0;
}

std::uint64_t TransientsPoolImpl::Trim(std::uint32_t limit)
{
    const auto average = static_cast<std::uint64_t>(std::lround(m_averageUse));
    // keep = max(min(limit, rounded average), used this frame): with an average of 3.4 and 7
    // handed out, 7 stay, so instances already handed out are never dropped.
    const std::uint64_t keep = std::max<std::uint64_t>(std::min<std::uint64_t>(limit, average), UsedThisFrame());
    if (m_stock.size() > keep)
    {
        m_stock.resize(keep);
    }
    return m_stock.size();
}

std::optional<InstanceBatch> TransientsPoolImpl::PrepareDraw(std::uint64_t frameKey)
{
    // A hidden or empty pool leaves the last draw time and the average untouched.
    if (!m_shown || m_stock.empty())
    {
        return std::nullopt;
    }
    m_lastDrawTime = Now();
    m_used = UsedThisFrame();
    std::optional<InstanceBatch> batch;
    // Nothing handed out asks for no buffer: Vulkan has none of 0 bytes.
    if (m_used > 0)
    {
        // Instances are handed out from the front, so the first m_used entries are exactly the
        // ones given out.
        const std::span<const boost::intrusive_ptr<InstanceImpl>> handedOut(m_stock.data(), m_used);
        batch = InstanceBatch{m_buffers.WriteInstances(handedOut, frameKey).get(), m_used};
    }
    // The average halves toward each draw's count: starting at 1 with 9 used, it becomes 5, then
    // 7.
    m_averageUse = (static_cast<float>(m_used) + m_averageUse) * 0.5f;
    // Instances handed out after this draw in the same frame start again from the first slot.
    m_used = 0;
    return batch;
}

void TransientsPoolImpl::Draw(VkCommandBuffer commands, std::uint64_t frameKey)
{
    if (const auto batch = PrepareDraw(frameKey))
    {
        m_mesh->Draw(commands, batch->m_instances, batch->m_count, frameKey);
    }
}
} // namespace Vulkan
