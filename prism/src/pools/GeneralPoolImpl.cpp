#include "pools/GeneralPoolImpl.h"

namespace Vulkan
{
GeneralPoolImpl::GeneralPoolImpl(boost::intrusive_ptr<Mesh> mesh, std::string name, boost::intrusive_ptr<LogicalDevice> device)
    : m_buffers(std::move(device)), m_name(std::move(name)), m_mesh(std::move(mesh))
{
}

GeneralPoolImpl::~GeneralPoolImpl()
{
    DetachAll();
}

boost::intrusive_ptr<IInstance> GeneralPoolImpl::CreateInstance(const std::string& name)
{
    if (name.empty())
    {
        std::string generated = "/G" + std::to_string(++m_nameCounter);
        if (!m_spares.empty())
        {
            // Moved, not copied: a copy dropped again would leave one reference and report a release.
            boost::intrusive_ptr<InstanceImpl> spare = std::move(m_spares.back());
            m_spares.pop_back();
            spare->Rename(std::move(generated));
            spare->ClearEffects();
            return Register(std::move(spare));
        }
        return Register(new InstanceImpl(std::move(generated), ++m_indexCounter, this));
    }
    if (const auto found = m_byName.find(name); found != m_byName.end())
    {
        return found->second;
    }
    return Register(new InstanceImpl(name, ++m_indexCounter, this));
}

boost::intrusive_ptr<IInstance> GeneralPoolImpl::Register(boost::intrusive_ptr<InstanceImpl> instance)
{
    InstanceImpl* raw = instance.get();
    m_byName[raw->GetName()] = raw;
    (raw->IsVisible() ? m_drawn : m_hidden).Append(raw);
    m_byIndex[raw->GetIndex()] = instance;
    return instance;
}

void GeneralPoolImpl::Clear()
{
    DetachAll();
    m_drawn.Clear();
    m_hidden.Clear();
    m_byName.clear();
    m_spares.clear();
    m_byIndex.clear();
}

void GeneralPoolImpl::DetachAll()
{
    for (const auto& [index, instance] : m_byIndex)
    {
        instance->Detach();
    }
}

void GeneralPoolImpl::ShowAll()
{
    m_hidden.MoveAllTo(m_drawn);
}

void GeneralPoolImpl::HideAll()
{
    m_drawn.MoveAllTo(m_hidden);
}

InstanceImpl* GeneralPoolImpl::Find(std::uint64_t index) const
{
    const auto found = m_byIndex.find(index);
    return found == m_byIndex.end() ? nullptr : found->second.get();
}

void GeneralPoolImpl::Unlist(InstanceImpl* instance)
{
    m_drawn.Remove(instance);
    m_hidden.Remove(instance);
}

void GeneralPoolImpl::Released(std::uint64_t index, IInstance* instance)
{
    InstanceImpl* found = Find(index);
    if (m_releasing || found == nullptr || found != instance)
    {
        return;
    }
    m_releasing = true;
    if (const auto named = m_byName.find(found->GetName()); named != m_byName.end() && named->second == found)
    {
        m_byName.erase(named);
    }
    Unlist(found);
    m_spares.emplace_back(found);
    m_byIndex.erase(index);
    m_releasing = false;
}

void GeneralPoolImpl::Shown(std::uint64_t index)
{
    if (InstanceImpl* found = Find(index))
    {
        Unlist(found);
        m_drawn.Append(found);
    }
}

void GeneralPoolImpl::Hidden(std::uint64_t index)
{
    if (InstanceImpl* found = Find(index))
    {
        Unlist(found);
        m_hidden.Append(found);
    }
}

std::optional<InstanceBatch> GeneralPoolImpl::PrepareDraw(std::uint64_t frameKey)
{
    if (m_drawn.IsEmpty())
    {
        return std::nullopt;
    }
    m_drawn.Sort();
    const auto& drawn = m_drawn.Items();
    return InstanceBatch{m_buffers.WriteInstances(drawn, frameKey).get(), static_cast<std::uint32_t>(drawn.size())};
}

void GeneralPoolImpl::Draw(VkCommandBuffer commands, std::uint64_t frameKey)
{
    if (const auto batch = PrepareDraw(frameKey))
    {
        m_mesh->Draw(commands, batch->m_instances, batch->m_count, frameKey);
    }
}
} // namespace Vulkan
