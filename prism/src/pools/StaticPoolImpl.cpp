/*
 * Keeps a fixed list of instances with a parallel list of ready-made records, and uploads those
 * records to one buffer per frame key. Instances report changes through the tether calls, which
 * mark their index changed. PrepareDraw rebuilds only the changed records, and rewrites a frame
 * key's buffer only if some change came after that key was last written. Released indices are
 * handed out again by CreateInstance before any new instance is made, so both lists only grow.
 */
#include "pools/StaticPoolImpl.h"

namespace Vulkan
{
StaticPoolImpl::StaticPoolImpl(boost::intrusive_ptr<Mesh> mesh, std::string name, boost::intrusive_ptr<LogicalDevice> device)
    : m_mesh(std::move(mesh)), m_name(std::move(name)), m_buffers(std::move(device))
{
}

StaticPoolImpl::~StaticPoolImpl()
{
    for (const auto& instance : m_instances)
    {
        instance->Detach();
    }
}

boost::intrusive_ptr<IInstance> StaticPoolImpl::CreateInstance(const std::string& name)
{
    if (name.empty())
    {
        // An empty name gets a generated one, such as "/S1" for the first, and the call recurses
        // once with it, since that name is never empty.
        return CreateInstance("/S" + std::to_string(++m_nameCounter));
    }
    if (!m_released.empty())
    {
        // The set is ordered, so the lowest released index is reused first; the instance keeps its
        // old name and index, and the name passed in is not used.
        const std::uint64_t index = *m_released.begin();
        m_released.erase(m_released.begin());
        boost::intrusive_ptr<StaticInstanceImpl> reused = m_instances[index];
        reused->ClearEffects();
        reused->GetTransformer().InitStandardOps();
        m_records[index] = reused->MakeRecord();
        return reused;
    }
    // The new index is the current size, so the instance and record lists stay the same length and
    // share indices.
    const std::uint64_t index = m_instances.size();
    boost::intrusive_ptr<StaticInstanceImpl> made = new StaticInstanceImpl(name, index, this);
    m_instances.push_back(made);
    m_records.push_back(made->MakeRecord());
    // The new record is in no frame's buffer yet, and the buffers grow by replacement.
    MarkChanged(index);
    return made;
}

void StaticPoolImpl::MarkChanged(std::uint64_t index)
{
    if (Holds(index))
    {
        m_changed.insert(index);
    }
}

void StaticPoolImpl::Released(std::uint64_t index, IInstance* instance)
{
    // A release only counts when the caller is the instance stored at that index.
    if (Holds(index) && m_instances[index].get() == instance)
    {
        m_released.insert(index);
    }
}

std::optional<InstanceBatch> StaticPoolImpl::PrepareDraw(std::uint64_t frameKey)
{
    // Equal sizes also cover an empty pool, where 0 released equals 0 records, so nothing is
    // drawn.
    if (m_released.size() == m_records.size())
    {
        return std::nullopt;
    }
    m_buffers.Reserve(m_records.size(), frameKey);
    if (!m_changed.empty())
    {
        // Each buffer holds every record, so any rebuilt record makes all frame keys' buffers
        // stale.
        m_upToDate.clear();
        for (const std::uint64_t index : m_changed)
        {
            m_records[index] = m_instances[index]->MakeRecord();
        }
        m_changed.clear();
    }
    else if (m_upToDate.contains(frameKey))
    {
        return InstanceBatch{m_buffers.Find(frameKey).get(), static_cast<std::uint32_t>(m_records.size())};
    }
    m_upToDate.insert(frameKey);
    return InstanceBatch{m_buffers.WriteRecords(m_records, frameKey).get(), static_cast<std::uint32_t>(m_records.size())};
}

void StaticPoolImpl::ReleaseFrame(std::uint64_t frameKey)
{
    // The key loses its up-to-date mark with its buffer, so the next draw under it writes a fresh
    // buffer.
    m_buffers.Release(frameKey);
    m_upToDate.erase(frameKey);
}

void StaticPoolImpl::Draw(VkCommandBuffer commands, std::uint64_t frameKey)
{
    if (const auto batch = PrepareDraw(frameKey))
    {
        m_mesh->Draw(commands, batch->m_instances, batch->m_count, frameKey);
    }
}
} // namespace Vulkan
