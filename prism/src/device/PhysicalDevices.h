#pragma once
// The suitable GPUs of an instance, numbered in the loader's order, and the publication of the
// first one as the selected GPU. Made once per process at bring-up. Main thread only.
#include "device/DeviceCandidate.h"

#include <toolbelt/Intrudable.h>

#include <vulkan/vulkan.h>

#include <cstdint>
#include <map>
#include <vector>

namespace Vulkan
{
class PhysicalDevices : public Vyko::Intrudable
{
public:
    // Tests every GPU of the instance; surface VK_NULL_HANDLE for offscreen work. Throws
    // "No suitable GPU found!" when the loader lists none or none qualifies.
    PhysicalDevices(VkInstance instance, VkSurfaceKHR surface);
    // From GPUs tested already; unsuitable candidates are dropped.
    PhysicalDevices(const std::vector<DeviceCandidate>& tested, VkSurfaceKHR surface);

    // Publishes the first suitable GPU (the smallest number). True also when it is published
    // already; registering a second record in the process throws the registry's error.
    bool Select();
    // False, with a warning, for a number no candidate carries.
    bool Select(std::uint32_t number);

    const std::map<std::uint32_t, DeviceCandidate>& Candidates() const { return m_candidates; }

private:
    VkSurfaceKHR m_surface;
    std::uint32_t m_selected = ~0u;
    std::map<std::uint32_t, DeviceCandidate> m_candidates;
};
} // namespace Vulkan
