#pragma once
// Named, reference-counted instances in a drawn and a hidden list, all drawn records rebuilt every
// frame. An instance an unnamed request made becomes, once released by its last outside holder, a
// spare that a later unnamed request takes up again. One a named request made goes at once: only
// unnamed requests take spares, and a spare waits for a clean-up that a rendering context of few
// renderables never runs, so a pool of named instances made and released in their thousands (a
// selection's boxes) would keep every one. Instances still held outside when the pool clears or
// goes are detached: they stay usable and are drawn nowhere. Held by its renderable. Main thread
// only.
#include "TransparentNameHash.h"
#include "device/LogicalDevice.h"
#include "instances/InstanceImpl.h"
#include "memory/FrameInstanceBuffers.h"
#include "meshes/Mesh.h"
#include "pools/InstanceBatch.h"
#include "pools/LazilySortedList.h"
#include "pools/PoolOwner.h"

#include <common/FlatMap.h>
#include <prism/GeneralPool.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <optional>
#include <string>
#include <vector>

namespace Vulkan
{
class GeneralPoolImpl final : public IGeneralPool, public IPoolTether
{
public:
    GeneralPoolImpl(boost::intrusive_ptr<Mesh> mesh, std::string name, boost::intrusive_ptr<LogicalDevice> device);
    ~GeneralPoolImpl() override;

    GeneralPoolImpl(const GeneralPoolImpl&) = delete;
    GeneralPoolImpl& operator=(const GeneralPoolImpl&) = delete;

    boost::intrusive_ptr<IInstance> CreateInstance(const std::string& name) override;
    void Clear() override;
    std::uint64_t GetCount() const override { return m_byIndex.Size(); }
    void ShowAll() override;
    void HideAll() override;
    bool IsAllShown() const override { return m_hidden.IsEmpty() && !m_drawn.IsEmpty(); }
    void ReleaseInstances() override { m_spares.clear(); }

    void TransformerChanged(std::uint64_t) override {}
    void EffectsChanged(std::uint64_t) override {}
    void Released(std::uint64_t index, IInstance* instance) override;
    // Only instances this pool holds report to it, so the instance needs no look-up.
    void Shown(std::uint64_t index, IInstance* instance) override;
    void Hidden(std::uint64_t index, IInstance* instance) override;

    // The drawn instances' records written for the frame key, sorted by address first; nothing
    // when none is drawn.
    std::optional<InstanceBatch> PrepareDraw(std::uint64_t frameKey);
    void Draw(VkCommandBuffer commands, std::uint64_t frameKey);
    void ReleaseFrame(std::uint64_t frameKey) { m_buffers.Release(frameKey); }

    // Told when an instance comes back or the pool is cleared; null: nobody.
    void SetOwner(IPoolOwner* owner) { m_owner = owner; }

    const std::string& GetName() const { return m_name; }
    const LazilySortedList<InstanceImpl>& DrawnList() const { return m_drawn; }
    const LazilySortedList<InstanceImpl>& HiddenList() const { return m_hidden; }
    std::size_t SpareCount() const { return m_spares.size(); }

private:
    struct Entry
    {
        boost::intrusive_ptr<InstanceImpl> m_instance;
        // Made for an unnamed request: kept as a spare when released.
        bool m_unnamed;
    };

    boost::intrusive_ptr<IInstance> Register(boost::intrusive_ptr<InstanceImpl> instance, bool unnamed);
    void TellOwner();
    void DetachAll();

    FrameInstanceBuffers m_buffers;
    IPoolOwner* m_owner = nullptr;
    std::string m_name;
    boost::intrusive_ptr<Mesh> m_mesh;
    std::uint32_t m_nameCounter = 0;
    std::uint64_t m_indexCounter = 0;
    Common::FlatMap<std::uint64_t, Entry> m_byIndex;
    Common::FlatMap<std::string, InstanceImpl*, TransparentNameHash> m_byName;
    std::vector<boost::intrusive_ptr<InstanceImpl>> m_spares;
    // Every registered instance is in exactly one of them. After ShowAll or HideAll that need not
    // be the list its own visible flag names, so reports go by the lists, never by the flag.
    LazilySortedList<InstanceImpl> m_drawn;
    LazilySortedList<InstanceImpl> m_hidden;
    // Set while Released does its bookkeeping, which drops the pool's own reference and would
    // otherwise report Released once more.
    bool m_releasing = false;
};
} // namespace Vulkan
