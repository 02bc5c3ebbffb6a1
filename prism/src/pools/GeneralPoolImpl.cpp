/*
 * Register files each instance in three indexes: by name, by index (which holds the pool's own
 * reference), and in either the drawn or the hidden list. Instances report back through Released,
 * Shown and Hidden, and Released turns unnamed ones into spares. Each frame, Draw writes the drawn
 * list's records and passes them to the mesh.
 */
#include "pools/GeneralPoolImpl.h"

namespace Vulkan
{
GeneralPoolImpl::GeneralPoolImpl(boost::intrusive_ptr<Mesh> mesh, std::string name, boost::intrusive_ptr<LogicalDevice> device)
    : m_buffers(std::move(device)), m_name(std::move(name)), m_mesh(std::move(mesh))
{
}

GeneralPoolImpl::~GeneralPoolImpl()
{
    // This runs before the members are destroyed, while m_byIndex still holds every entry that has
    // to be detached.
    DetachAll();
}

boost::intrusive_ptr<IInstance> GeneralPoolImpl::CreateInstance(const std::string& name)
{
    if (name.empty())
    {
        // The name counter rises on every unnamed request, whether or not a spare is reused, so
        // the second unnamed request is named "/G2".
        std::string generated = "/G" + std::to_string(++m_nameCounter);
        if (!m_spares.empty())
        {
            // Moved, not copied: a copy dropped again would leave one reference and report a release.
            boost::intrusive_ptr<InstanceImpl> spare = std::move(m_spares.back());
            m_spares.pop_back();
            spare->Rename(std::move(generated));
            spare->ClearEffects();
            return Register(std::move(spare), true);
        }
        // Only a fresh instance takes a new index; a reused spare keeps the index it already had.
        return Register(new InstanceImpl(std::move(generated), ++m_indexCounter, this), true);
    }
    // A named request for a name that is already held returns that instance instead of making a
    // second one.
    if (InstanceImpl* const* found = m_byName.Find(std::string_view(name)))
    {
        return *found;
    }
    return Register(new InstanceImpl(name, ++m_indexCounter, this), false);
}

boost::intrusive_ptr<IInstance> GeneralPoolImpl::Register(boost::intrusive_ptr<InstanceImpl> instance, bool unnamed)
{
    InstanceImpl* raw = instance.get();
    m_byName.Set(raw->GetName(), raw);
    // The instance is filed by its own visible flag as it stands at registration.
    const bool drawn = raw->IsVisible();
    (drawn ? m_drawn : m_hidden).Append(raw);
    // This entry holds the pool's strong reference, while the name map and both lists hold raw
    // pointers.
    m_byIndex.Set(raw->GetIndex(), Entry{instance, unnamed});
    return instance;
}

void GeneralPoolImpl::Clear()
{
    // Detaching comes first, while m_byIndex still holds every instance.
    DetachAll();
    m_drawn.Clear();
    m_hidden.Clear();
    m_byName.Clear();
    m_spares.clear();
    m_byIndex.Clear();
    TellOwner();
}

void GeneralPoolImpl::TellOwner()
{
    if (m_owner != nullptr)
    {
        m_owner->MayHaveDeadContent();
    }
}

void GeneralPoolImpl::DetachAll()
{
    m_byIndex.ForEach([](std::uint64_t, Entry& entry) { entry.m_instance->Detach(); });
}

void GeneralPoolImpl::ShowAll()
{
    m_hidden.MoveAllTo(m_drawn);
}

void GeneralPoolImpl::HideAll()
{
    m_drawn.MoveAllTo(m_hidden);
}

void GeneralPoolImpl::Released(std::uint64_t index, IInstance* instance)
{
    // This guards against re-entry: dropping the entry's reference inside EraseIf can reach
    // Released again.
    if (m_releasing)
    {
        return;
    }
    m_releasing = true;
    // One probe of each map: a selection of a hundred thousand boxes releases as many at once.
    const bool released = m_byIndex.EraseIf(index, [this, instance](Entry& entry) {
        InstanceImpl* held = entry.m_instance.get();
        // An index whose entry holds a different instance is left alone, and nothing is reported.
        if (held != instance)
        {
            return false;
        }
        // The name is erased only if it still maps to this very instance.
        m_byName.EraseIf(std::string_view(held->GetName()), [held](InstanceImpl* named) { return named == held; });
        // An instance is in only one list, so the hidden list is tried only when the drawn list
        // misses.
        if (!m_drawn.Remove(held))
        {
            m_hidden.Remove(held);
        }
        if (entry.m_unnamed)
        {
            // The spare takes its reference before the entry's reference drops, so an unnamed
            // instance survives being erased.
            m_spares.emplace_back(held);
        }
        return true;
    });
    m_releasing = false;
    if (released)
    {
        TellOwner();
    }
}

// A report naming the list that holds the instance already changes nothing.
void GeneralPoolImpl::Shown(std::uint64_t, IInstance* instance)
{
    auto* item = static_cast<InstanceImpl*>(instance);
    if (m_hidden.Remove(item))
    {
        m_drawn.Append(item);
    }
}

void GeneralPoolImpl::Hidden(std::uint64_t, IInstance* instance)
{
    auto* item = static_cast<InstanceImpl*>(instance);
    if (m_drawn.Remove(item))
    {
        m_hidden.Append(item);
    }
}

std::optional<InstanceBatch> GeneralPoolImpl::PrepareDraw(std::uint64_t frameKey)
{
    if (m_drawn.IsEmpty())
    {
        return std::nullopt;
    }
    const auto& drawn = m_drawn.Items();
    // Items() merges pending changes first, so the count taken from drawn matches the records
    // written.
    return InstanceBatch{m_buffers.WriteInstances(drawn, frameKey).get(), static_cast<std::uint32_t>(drawn.size())};
}

void GeneralPoolImpl::Draw(VkCommandBuffer commands, std::uint64_t frameKey)
{
    if (const auto batch = PrepareDraw(frameKey))
    {
        // Nothing is recorded when no instance is drawn.
        m_mesh->Draw(commands, batch->m_instances, batch->m_count, frameKey);
    }
}
} // namespace Vulkan
