#pragma once
// A pool's share of one frame: the instance buffer written for the frame key and how many records
// of it to draw.
#include "memory/MemoryBuffer.h"

#include <cstdint>

namespace Vulkan
{
struct InstanceBatch
{
    const MemoryBuffer* m_instances = nullptr;
    std::uint32_t m_count = 0;
};
} // namespace Vulkan
