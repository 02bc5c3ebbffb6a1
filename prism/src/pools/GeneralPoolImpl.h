#pragma once
// Named, reference-counted instances in a drawn and a hidden list, all drawn records rebuilt every
// frame. An instance released by its last outside holder becomes a spare that a later unnamed
// request takes up again. Instances still held outside when the pool clears or goes are detached:
// they stay usable and are drawn nowhere. Held by its renderable. Main thread only.
#include "device/LogicalDevice.h"
#include "instances/InstanceImpl.h"
#include "memory/FrameInstanceBuffers.h"
#include "meshes/Mesh.h"
#include "pools/InstanceBatch.h"
#include "pools/LazilySortedList.h"

#include <prism/GeneralPool.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <optional>
#include <string>
#include <unordered_map>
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
    std::uint64_t GetCount() const override { return m_byIndex.size(); }
    void ShowAll() override;
    void HideAll() override;
    bool IsAllShown() const override { return m_hidden.IsEmpty() && !m_drawn.IsEmpty(); }
    void ReleaseInstances() override { m_spares.clear(); }

    void TransformerChanged(std::uint64_t) override {}
    void EffectsChanged(std::uint64_t) override {}
    void Released(std::uint64_t index, IInstance* instance) override;
    void Shown(std::uint64_t index) override;
    void Hidden(std::uint64_t index) override;

    // The drawn instances' records written for the frame key, sorted by address first; nothing
    // when none is drawn.
    std::optional<InstanceBatch> PrepareDraw(std::uint64_t frameKey);
    void Draw(VkCommandBuffer commands, std::uint64_t frameKey);
    void ReleaseFrame(std::uint64_t frameKey) { m_buffers.Release(frameKey); }

    const std::string& GetName() const { return m_name; }
    const LazilySortedList<InstanceImpl>& DrawnList() const { return m_drawn; }
    const LazilySortedList<InstanceImpl>& HiddenList() const { return m_hidden; }
    std::size_t SpareCount() const { return m_spares.size(); }

private:
    // The registered instance, or null for an index this pool does not hold.
    InstanceImpl* Find(std::uint64_t index) const;
    boost::intrusive_ptr<IInstance> Register(boost::intrusive_ptr<InstanceImpl> instance);
    // Out of both lists: after ShowAll or HideAll an instance may sit in the list its flag does
    // not name.
    void Unlist(InstanceImpl* instance);
    void DetachAll();

    FrameInstanceBuffers m_buffers;
    std::string m_name;
    boost::intrusive_ptr<Mesh> m_mesh;
    std::uint32_t m_nameCounter = 0;
    std::uint64_t m_indexCounter = 0;
    std::unordered_map<std::uint64_t, boost::intrusive_ptr<InstanceImpl>> m_byIndex;
    std::unordered_map<std::string, InstanceImpl*> m_byName;
    std::vector<boost::intrusive_ptr<InstanceImpl>> m_spares;
    LazilySortedList<InstanceImpl> m_drawn;
    LazilySortedList<InstanceImpl> m_hidden;
    // Set while Released does its bookkeeping, which drops the pool's own reference and would
    // otherwise report Released once more.
    bool m_releasing = false;
};
} // namespace Vulkan
