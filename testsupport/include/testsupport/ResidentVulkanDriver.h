#pragma once
// Leaks inside the Vulkan driver are suppressed by the driver's library name in the sanitizer run,
// but the loader unloads the driver with the last instance, after which such a leak names no
// library and fails the test. A test that made an instance calls this to keep the driver mapped
// until the process ends.
#include <dlfcn.h>

namespace Test
{
inline void KeepVulkanDriverResident()
{
    // Only promotes the library the loader has already opened; nothing is loaded here.
    dlopen("libvulkan_lvp.so", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
} // namespace Test
