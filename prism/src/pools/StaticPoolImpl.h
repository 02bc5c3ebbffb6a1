#pragma once
// Ready-made instance records, rebuilt only for instances that report a change and uploaded to a
// frame key's buffer only when that buffer is behind. A released instance keeps its record, and
// is drawn as last placed, until a new request takes it up again under its old name. Instances
// still held outside when the pool goes are detached: they stay usable and are drawn nowhere.
// Held by its renderable. Main thread only.
#include "device/LogicalDevice.h"
#include "instances/StaticInstanceImpl.h"
#include "memory/FrameInstanceBuffers.h"
#include "memory/InstanceRecord.h"
#include "meshes/Mesh.h"
#include "pools/InstanceBatch.h"

#include <prism/StaticPool.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vulkan
{
class StaticPoolImpl final : public IStaticPool, public IPoolTether
{
public:
    StaticPoolImpl(boost::intrusive_ptr<Mesh> mesh, std::string name, boost::intrusive_ptr<LogicalDevice> device);
    ~StaticPoolImpl() override;

    StaticPoolImpl(const StaticPoolImpl&) = delete;
    StaticPoolImpl& operator=(const StaticPoolImpl&) = delete;

    boost::intrusive_ptr<IInstance> CreateInstance(const std::string& name) override;
    std::uint64_t GetCount() const override { return m_records.size(); }
    void Show() override { m_shown = true; }
    void Hide() override { m_shown = false; }
    bool IsShown() const override { return m_shown; }
    void CleanUp() override {}

    void TransformerChanged(std::uint64_t index) override { MarkChanged(index); }
    void EffectsChanged(std::uint64_t index) override { MarkChanged(index); }
    void Released(std::uint64_t index, IInstance* instance) override;
    void Shown(std::uint64_t index, IInstance*) override { MarkChanged(index); }
    void Hidden(std::uint64_t index, IInstance*) override { MarkChanged(index); }

    // Every record, rebuilt where changed and written for the frame key unless its buffer holds
    // them already; nothing once every instance has been released.
    std::optional<InstanceBatch> PrepareDraw(std::uint64_t frameKey);
    void Draw(VkCommandBuffer commands, std::uint64_t frameKey);
    void ReleaseFrame(std::uint64_t frameKey);

    const std::vector<InstanceRecord>& GetRecords() const { return m_records; }
    const std::set<std::uint64_t>& GetChanged() const { return m_changed; }
    const std::set<std::uint64_t>& GetReleased() const { return m_released; }

private:
    bool Holds(std::uint64_t index) const { return index < m_instances.size(); }
    void MarkChanged(std::uint64_t index);

    boost::intrusive_ptr<Mesh> m_mesh;
    std::string m_name;
    std::uint32_t m_nameCounter = 0;
    bool m_shown = true;
    std::set<std::uint64_t> m_upToDate;
    std::set<std::uint64_t> m_released;
    std::set<std::uint64_t> m_changed;
    FrameInstanceBuffers m_buffers;
    std::vector<InstanceRecord> m_records;
    std::vector<boost::intrusive_ptr<StaticInstanceImpl>> m_instances;
};
} // namespace Vulkan
