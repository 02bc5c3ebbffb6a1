#pragma once
// A named mesh with three families of named pools: general pools ("/Main" from the start),
// transients pools and static pools. Its content kind's rendering context draws it every frame
// and drops it once it is dead: no instance in any pool, no transients pool drawn lately, and not
// persistent. Owned by the renderer. Main thread only.
#include "device/LogicalDevice.h"
#include "meshes/Mesh.h"
#include "pools/GeneralPoolImpl.h"
#include "pools/PoolOwner.h"
#include "renderables/CleanUpWatch.h"
#include "pools/StaticPoolImpl.h"
#include "pools/TransientsPoolImpl.h"

#include <prism/Renderable.h>

#include <boost/intrusive_ptr.hpp>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <map>
#include <string>

namespace Vulkan
{
class RenderableImpl final : public IRenderable, private IPoolOwner
{
public:
    // A transients pool drawn this long ago, or less, keeps its renderable alive.
    static constexpr std::uint64_t transientsLifetime = 25'000'000;

    RenderableImpl(std::string name, boost::intrusive_ptr<Mesh> mesh, boost::intrusive_ptr<LogicalDevice> device);
    // Leaves its watch, and its pools, which may be held outside, forget it.
    ~RenderableImpl() override;

    RenderableImpl(const RenderableImpl&) = delete;
    RenderableImpl& operator=(const RenderableImpl&) = delete;

    IMeshBuilder* GetMeshBuilder(bool reopen) override { return m_mesh->GetBuilder(reopen); }
    IMesh* GetMesh() override { return m_mesh.get(); }
    const std::string& GetName() const override { return m_name; }
    boost::intrusive_ptr<IInstance> CreateInstance(const std::string& name) override;
    bool IsPersistent() const override { return m_persistent; }
    void SetPersistent(bool persistent) override;
    boost::intrusive_ptr<IGeneralPool> GetOrCreateGeneralPool(const std::string& name) override;
    boost::intrusive_ptr<IGeneralPool> FindGeneralPool(const std::string& name) override;
    boost::intrusive_ptr<ITransientsPool> GetOrCreateTransientsPool(const std::string& name) override;
    boost::intrusive_ptr<ITransientsPool> FindTransientsPool(const std::string& name) override;
    boost::intrusive_ptr<IStaticPool> GetOrCreateStaticPool(const std::string& name) override;
    boost::intrusive_ptr<IStaticPool> FindStaticPool(const std::string& name) override;

    // Every pool, inside the content kind's render pass with its pipeline and descriptor sets
    // bound: general pools, then transients pools, then static pools, each family in byte order of
    // the pool names.
    void Draw(VkCommandBuffer commands, std::uint64_t frameKey);
    // The frame key's image set is gone: every pool's instance buffer for it, and the mesh's mark.
    void ReleaseFrame(std::uint64_t frameKey);
    // Reads the registered time provider when it has transients pools.
    bool IsDead() const;
    // Destroys the general pools' spares and trims the transients pools' stock.
    void CleanUpDeadContent();

    // The watch of the list that holds it (null: none), which it enters now and whenever it may
    // have dead content or may have died: when a general pool takes an instance back or is
    // cleared, and when it stops being persistent.
    void WatchedBy(CleanUpWatch* watch);
    // Transients pools die of age alone, so a renderable holding one stays watched.
    bool HasTransientsPools() const { return !m_transientsPools.empty(); }

private:
    friend class CleanUpWatch;
    static constexpr std::size_t unwatched = static_cast<std::size_t>(-1);

    void MayHaveDeadContent() override;

    template <class Pool>
    using Pools = std::map<std::string, boost::intrusive_ptr<Pool>>;

    template <class Pool>
    boost::intrusive_ptr<Pool> GetOrCreate(Pools<Pool>& pools, const std::string& name);

    std::string m_name;
    boost::intrusive_ptr<Mesh> m_mesh;
    boost::intrusive_ptr<LogicalDevice> m_device;
    bool m_persistent = false;
    // Released first to last: transients, general, static pools, then the mesh.
    Pools<StaticPoolImpl> m_staticPools;
    Pools<GeneralPoolImpl> m_generalPools;
    Pools<TransientsPoolImpl> m_transientsPools;
    CleanUpWatch* m_watch = nullptr;
    // Its place in the watch, kept by the watch.
    std::size_t m_watchSlot = unwatched;
};

// A renderable with an empty mesh on the device and its general pool "/Main".
boost::intrusive_ptr<RenderableImpl> MakeRenderable(std::string name, boost::intrusive_ptr<LogicalDevice> device);
} // namespace Vulkan
