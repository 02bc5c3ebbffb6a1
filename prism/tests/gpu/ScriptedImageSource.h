#pragma once
// The swap chain as the on-screen pacer sees it, made of render targets: two or three image sets
// handed out in turn. Acquire signals the pacer's semaphore with an empty submission, as a swap
// chain does once the image is free, and Release waits on the pacer's semaphore the same way;
// both write what happened into a log. An acquisition can be scripted to yield nothing, as an
// out-of-date swap chain's does.
#include "device/Synchronization.h"
#include "frames/ImageSource.h"
#include "frames/RenderTarget.h"
#include "images/DepthImage.h"
#include "images/ReadImage.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Test
{
class ScriptedImageSource final : public Vulkan::IImageSource
{
public:
    // Frame keys 101, 102, ...; handed out in that order, round and round.
    ScriptedImageSource(boost::intrusive_ptr<Vulkan::LogicalDevice> device, int count, std::uint32_t width, std::uint32_t height)
        : m_device(std::move(device)), m_extent{width, height}
    {
        for (int i = 0; i < count; ++i)
        {
            const std::uint64_t frameKey = 101 + static_cast<std::uint64_t>(i);
            Target& target = m_targets[frameKey];
            target.m_color = Vulkan::MakeRenderTarget(m_device, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
            target.m_depth = Vulkan::MakeDepthImage(m_device, width, height);
            target.m_set = {.m_image = target.m_color->GetImage(),
                            .m_view = target.m_color->MakeView(),
                            .m_depthImage = target.m_depth->GetImage(),
                            .m_depthView = target.m_depth->GetView()};
        }
    }

    std::uint32_t GetImageCount() const override { return static_cast<std::uint32_t>(m_targets.size()); }
    std::vector<std::uint64_t> GetImageIds() const override
    {
        std::vector<std::uint64_t> keys;
        for (const auto& [frameKey, target] : m_targets)
        {
            keys.push_back(frameKey);
        }
        return keys;
    }
    const Vulkan::ImageSet& GetImage(std::uint64_t frameKey) const override { return m_targets.at(frameKey).m_set; }

    std::optional<std::uint64_t> Acquire(VkSemaphore available) override
    {
        if (m_failNext)
        {
            m_failNext = false;
            m_events.push_back("acquire none");
            return std::nullopt;
        }
        const std::uint64_t frameKey = 101 + m_acquisitions++ % m_targets.size();
        SubmitNothing(VK_NULL_HANDLE, available);
        m_acquired.insert(frameKey);
        m_events.push_back("acquire " + std::to_string(frameKey));
        return frameKey;
    }

    // A key handed back twice is logged twice; only the first waits, since nothing signals the
    // semaphore a second time and the queue would never become idle.
    void Release(VkSemaphore finished, std::uint64_t frameKey) override
    {
        if (m_acquired.erase(frameKey) != 0)
        {
            SubmitNothing(finished, VK_NULL_HANDLE);
        }
        m_events.push_back("release " + std::to_string(frameKey));
    }

    VkExtent2D GetExtent() const override { return m_extent; }
    std::uint64_t GetGeneration() const override { return 7; }
    bool NeedsRebuild() const override { return false; }

    void FailNextAcquisition() { m_failNext = true; }
    const std::vector<std::string>& Events() const { return m_events; }
    // What the key's target holds now; its frames must be done.
    boost::intrusive_ptr<Tools::IPixelArray> ReadBack(std::uint64_t frameKey)
    {
        return Vulkan::ReadImage(m_targets.at(frameKey).m_color->GetLayoutState(), m_device);
    }

private:
    struct Target
    {
        boost::intrusive_ptr<Vulkan::RenderTarget> m_color;
        boost::intrusive_ptr<Vulkan::DepthImage> m_depth;
        Vulkan::ImageSet m_set;
    };

    void SubmitNothing(VkSemaphore wait, VkSemaphore signal) const
    {
        Vulkan::SubmitToGraphicsQueue(*m_device, {}, wait, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, signal, VK_NULL_HANDLE);
    }

    boost::intrusive_ptr<Vulkan::LogicalDevice> m_device;
    VkExtent2D m_extent;
    std::map<std::uint64_t, Target> m_targets;
    std::uint64_t m_acquisitions = 0;
    std::set<std::uint64_t> m_acquired;
    bool m_failNext = false;
    std::vector<std::string> m_events;
};
} // namespace Test
