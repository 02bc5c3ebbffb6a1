#pragma once
// The instance buffers of one pool: one host-visible vertex buffer of instance records per frame
// key, so a frame rewrites only its own buffer while others may still be read. Buffers only grow
// or get replaced. A member of its pool. Main thread only.
#include "device/LogicalDevice.h"
#include "memory/InstanceRecord.h"
#include "memory/MemoryBuffer.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

namespace Vulkan
{
class FrameInstanceBuffers
{
public:
    explicit FrameInstanceBuffers(boost::intrusive_ptr<LogicalDevice> device) : m_device(std::move(device)) {}

    // Makes sure the key has room for count records; 0 records ask for nothing.
    void Reserve(std::uint64_t count, std::uint64_t frameKey);
    // Null when the key has no buffer.
    boost::intrusive_ptr<MemoryBuffer> Find(std::uint64_t frameKey) const;
    // The key's image set is gone; so goes its buffer.
    void Release(std::uint64_t frameKey) { m_buffers.erase(frameKey); }
    // The records from offset 0. Throws "Insufficient memory in buffer." and writes nothing when
    // the key's buffer is smaller.
    boost::intrusive_ptr<MemoryBuffer> WriteRecords(const std::vector<InstanceRecord>& records, std::uint64_t frameKey);
    // Room for every instance, then each one's record composed anew, in list order from offset 0,
    // through one stream. Instances is a sized range of pointers to instances that make records
    // (raw or intrusive). Null for an empty list on a key without a buffer.
    template <class Instances>
    boost::intrusive_ptr<MemoryBuffer> WriteInstances(const Instances& instances, std::uint64_t frameKey)
    {
        Reserve(std::size(instances), frameKey);
        auto buffer = Find(frameKey);
        if (buffer != nullptr)
        {
            MemoryBuffer::ScopedByteStream stream(*buffer, 0);
            for (const auto& instance : instances)
            {
                const InstanceRecord record = instance->MakeRecord();
                stream.Write(&record, sizeof(record));
            }
        }
        return buffer;
    }

private:
    boost::intrusive_ptr<LogicalDevice> m_device;
    std::map<std::uint64_t, boost::intrusive_ptr<MemoryBuffer>> m_buffers;
};
} // namespace Vulkan
