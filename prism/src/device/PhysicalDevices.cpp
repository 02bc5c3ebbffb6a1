/*
 * Tests every GPU the loader lists against an optional surface, keeps the suitable ones in a map
 * keyed by their candidate number, and publishes one of them as the process-wide selected GPU. The
 * map orders candidates by number, so the first entry is the smallest. Selection builds a record
 * from the candidate and registers it through the singleton registry, whose registration is held
 * in a function-local static.
 */
#include "device/PhysicalDevices.h"

#include "Log.h"
#include "device/SelectedPhysicalDevice.h"

#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

#include <memory>
#include <string>

namespace Vulkan
{
namespace
{
using SelectionRegistration = Vyko::Singleton<LSSelectedPhysicaldevice>;

// Made at the first selection, after the registry's own map, so the process takes it down first.
std::shared_ptr<SelectionRegistration>& Registration()
{
    static std::shared_ptr<SelectionRegistration> registration;
    return registration;
}

std::vector<DeviceCandidate> TestAll(VkInstance instance, VkSurfaceKHR surface)
{
    std::uint32_t count = 0;
    // A failed count or a count of zero both mean there is no GPU to test.
    if (vkEnumeratePhysicalDevices(instance, &count, nullptr) != VK_SUCCESS || count == 0)
    {
        throw Common::ApplicationErrorException("No suitable GPU found!");
    }
    std::vector<VkPhysicalDevice> gpus(count);
    // VK_INCOMPLETE is not VK_SUCCESS either, so a list that changed between the two calls also
    // throws.
    if (vkEnumeratePhysicalDevices(instance, &count, gpus.data()) != VK_SUCCESS)
    {
        throw Common::ApplicationErrorException("No suitable GPU found!");
    }
    gpus.resize(count);

    std::vector<DeviceCandidate> tested;
    for (const auto gpu : gpus)
    {
        tested.push_back(EvaluatePhysicalDevice(gpu, surface));
    }
    return tested;
}
} // namespace

const LSSelectedPhysicaldevice& SelectedPhysicalDevice()
{
    return *SelectionRegistration::Instance();
}

PhysicalDevices::PhysicalDevices(VkInstance instance, VkSurfaceKHR surface) : PhysicalDevices(TestAll(instance, surface), surface)
{
}

PhysicalDevices::PhysicalDevices(const std::vector<DeviceCandidate>& tested, VkSurfaceKHR surface) : m_surface(surface)
{
    for (const auto& candidate : tested)
    {
        // A number of 0 marks a candidate the test found unsuitable; if two candidates share a
        // number, emplace keeps the first.
        if (candidate.m_number != 0)
        {
            m_candidates.emplace(candidate.m_number, candidate);
        }
    }
    if (m_candidates.empty())
    {
        throw Common::ApplicationErrorException("No suitable GPU found!");
    }
}

bool PhysicalDevices::Select()
{
    // The constructor throws on an empty map, so begin() is always valid here.
    return Select(m_candidates.begin()->first);
}

bool PhysicalDevices::Select(std::uint32_t number)
{
    // m_selected starts at ~0u, so the first real selection always passes this check.
    if (number == m_selected)
    {
        return true;
    }
    const auto found = m_candidates.find(number);
    if (found == m_candidates.end())
    {
        Log().Warning("Attempted to select invalid device: " + std::to_string(number));
        return false;
    }
    const DeviceCandidate& candidate = found->second;
    // The record is made in a unique_ptr first so that it is freed if Create throws.
    auto record = std::make_unique<LSSelectedPhysicaldevice>(LSSelectedPhysicaldevice{
        PhysicalDeviceFeatures(candidate.m_gpu, m_surface), candidate.m_gpu, candidate.m_queueFamilies, candidate.m_number,
        candidate.m_presentMode, candidate.m_imageCount, candidate.m_surfaceFormat});
    Registration() = SelectionRegistration::Create(record.get());
    // Released only after Create returned, so the registration now holds the record.
    record.release();
    m_selected = number;
    return true;
}
} // namespace Vulkan
