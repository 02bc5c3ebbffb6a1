// Makes a device and a buffer on the first GPU and destroys them again; with --leave-buffer the
// buffer is still alive when the device goes. Exits 0 either way: only the validation layer's
// report can tell the two runs apart.
#include <vulkan/vulkan.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
// Prints the failing step and gives exit code 1.
int Fail(const char* step)
{
    std::printf("validation_leak_probe: %s failed\n", step);
    return 1;
}
} // namespace

int main(int argumentCount, char** arguments)
{
    // Only the first argument is looked at, and any other argument runs the probe without the
    // flag.
    const bool leaveBuffer = argumentCount > 1 && std::strcmp(arguments[1], "--leave-buffer") == 0;

    // The instance asks for no layers or extensions of its own.
    VkInstanceCreateInfo instanceDescription{};
    instanceDescription.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    VkInstance instance = VK_NULL_HANDLE;
    if (vkCreateInstance(&instanceDescription, nullptr, &instance) != VK_SUCCESS)
    {
        return Fail("instance");
    }
    // A count of 1 asks for at most one GPU. VK_INCOMPLETE only means more exist, so it is
    // accepted.
    std::uint32_t count = 1;
    VkPhysicalDevice gpu = VK_NULL_HANDLE;
    const VkResult listed = vkEnumeratePhysicalDevices(instance, &count, &gpu);
    if ((listed != VK_SUCCESS && listed != VK_INCOMPLETE) || count == 0)
    {
        return Fail("GPU list");
    }

    const float priority = 1.0f;
    // The queue family index stays 0 from the zeroed struct.
    VkDeviceQueueCreateInfo queue{};
    queue.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    queue.queueCount = 1;
    queue.pQueuePriorities = &priority;
    VkDeviceCreateInfo deviceDescription{};
    deviceDescription.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    deviceDescription.queueCreateInfoCount = 1;
    deviceDescription.pQueueCreateInfos = &queue;
    VkDevice device = VK_NULL_HANDLE;
    if (vkCreateDevice(gpu, &deviceDescription, nullptr, &device) != VK_SUCCESS)
    {
        return Fail("device");
    }

    VkBufferCreateInfo bufferDescription{};
    bufferDescription.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
    // A 64-byte vertex buffer is enough to be tracked, and it is never given memory.
    bufferDescription.size = 64;
    bufferDescription.usage = VK_BUFFER_USAGE_VERTEX_BUFFER_BIT;
    bufferDescription.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    VkBuffer buffer = VK_NULL_HANDLE;
    if (vkCreateBuffer(device, &bufferDescription, nullptr, &buffer) != VK_SUCCESS)
    {
        return Fail("buffer");
    }
    if (!leaveBuffer)
    {
        vkDestroyBuffer(device, buffer, nullptr);
    }
    // The device goes before the instance, its parent. With the flag, the buffer is still alive at
    // this point.
    vkDestroyDevice(device, nullptr);
    vkDestroyInstance(instance, nullptr);
    return 0;
}
