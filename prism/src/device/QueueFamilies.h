#pragma once
// The queue families of one GPU that the renderer uses: the graphics set G (families that draw and
// present to the surface) and the transfer set T. Reference counted; made while GPUs are tested
// and kept by the selection record. Main thread only.
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <set>
#include <vector>

namespace Vulkan
{
// One family as the GPU lists it. presents: the family can present to the surface (always true
// where there is no surface to present to).
struct QueueFamilyFacts
{
    VkQueueFlags flags = 0;
    bool presents = false;
};

class QueueFamilies : public Vyko::Intrudable
{
public:
    // Family index = position in the list.
    explicit QueueFamilies(const std::vector<QueueFamilyFacts>& families);

    // The smallest index of G; throws "Device has no graphical queues!" when G is empty.
    std::uint32_t GraphicsFamily() const;
    // The smallest index of T; throws "Device has no transfer queues!" when T is empty.
    std::uint32_t TransferFamily() const;
    bool IsShared() const;
    // The graphics family, then the transfer family when it differs.
    std::vector<std::uint32_t> UniqueFamilies() const;

    const std::set<std::uint32_t>& Graphics() const { return m_graphics; }
    const std::set<std::uint32_t>& Transfer() const { return m_transfer; }

private:
    std::set<std::uint32_t> m_graphics;
    std::set<std::uint32_t> m_transfer;
};

// What the GPU lists, with present support asked of the surface (none: every family counts as
// presenting).
std::vector<QueueFamilyFacts> QueryQueueFamilies(VkPhysicalDevice gpu, VkSurfaceKHR surface);

// Null for a null GPU.
boost::intrusive_ptr<QueueFamilies> MakeQueueFamilies(VkPhysicalDevice gpu, VkSurfaceKHR surface);
} // namespace Vulkan
