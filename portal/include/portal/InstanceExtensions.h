#pragma once
// The Vulkan instance extensions a window's surface needs. The names belong to SDL and live as
// long as the window layer is up; the array of pointers is freed with the record's last copy.
#include <boost/shared_array.hpp>

#include <cstdint>

namespace Window
{
struct InstanceExtensions
{
    std::uint32_t count = 0;
    boost::shared_array<const char*> names;
};
} // namespace Window
