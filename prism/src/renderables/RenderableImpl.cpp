/*
 * Holds a mesh and three name-keyed maps of pools. Drawing and frame release are forwarded to
 * every pool in each map. A renderable reports to its list's cleanup watch whenever it may hold
 * dead content: general pools call back through the pool owner interface, and SetPersistent and a
 * new transients pool call back directly. IsDead and CleanUpDeadContent are what a purge runs on
 * the renderables the watch hands it.
 */
#include "renderables/RenderableImpl.h"

#include <bedrock/TimeProvider.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace Vulkan
{
namespace
{
const std::string mainPool = "/Main";

template <class Pools, class Predicate>
bool AllPools(const Pools& pools, Predicate predicate)
{
    // True for an empty map, so a renderable without static pools passes that test.
    return std::all_of(pools.begin(), pools.end(), [&](const auto& entry) { return predicate(*entry.second); });
}

template <class Pools, class Action>
void EachPool(const Pools& pools, Action action)
{
    for (const auto& [name, pool] : pools)
    {
        action(*pool);
    }
}

template <class Pools>
auto FindIn(const Pools& pools, const std::string& name) -> typename Pools::mapped_type
{
    const auto found = pools.find(name);
    // An unknown name yields null, and no pool is created.
    return found == pools.end() ? nullptr : found->second;
}
} // namespace

RenderableImpl::RenderableImpl(std::string name, boost::intrusive_ptr<Mesh> mesh, boost::intrusive_ptr<LogicalDevice> device)
    : m_name(std::move(name)), m_mesh(std::move(mesh)), m_device(std::move(device))
{
    GetOrCreate(m_generalPools, mainPool);
}

RenderableImpl::~RenderableImpl()
{
    // Leaving the watch before the members go means the watch never holds a pointer to a destroyed
    // renderable.
    WatchedBy(nullptr);
    // Pools held outside would otherwise call MayHaveDeadContent on a destroyed owner.
    EachPool(m_generalPools, [](auto& pool) { pool.SetOwner(nullptr); });
}

template <class Pool>
boost::intrusive_ptr<Pool> RenderableImpl::GetOrCreate(Pools<Pool>& pools, const std::string& name)
{
    // operator[] inserts a null entry for a new name, which the next lines fill in.
    auto& pool = pools[name];
    if (pool == nullptr)
    {
        pool = new Pool(m_mesh, name, m_device);
        if constexpr (std::is_same_v<Pool, GeneralPoolImpl>)
        {
            // Only general pools call back to their owner.
            pool->SetOwner(this);
        }
        if constexpr (std::is_same_v<Pool, TransientsPoolImpl>)
        {
            // Transients pools die of age alone, so the purge must visit the renderable to test
            // them.
            MayHaveDeadContent();
        }
    }
    return pool;
}

void RenderableImpl::SetPersistent(bool persistent)
{
    m_persistent = persistent;
    if (!persistent)
    {
        // Only losing persistence can make it dead; gaining it cannot.
        MayHaveDeadContent();
    }
}

void RenderableImpl::MayHaveDeadContent()
{
    if (m_watch != nullptr)
    {
        m_watch->Enter(*this);
    }
}

void RenderableImpl::WatchedBy(CleanUpWatch* watch)
{
    if (m_watch != nullptr)
    {
        // A renderable is watched by at most one watch, so it leaves the old one before entering
        // the new one.
        m_watch->Leave(*this);
    }
    m_watch = watch;
    MayHaveDeadContent();
}

boost::intrusive_ptr<IInstance> RenderableImpl::CreateInstance(const std::string& name)
{
    // The constructor always creates "/Main", so at() finds it.
    return m_generalPools.at(mainPool)->CreateInstance(name);
}

boost::intrusive_ptr<IGeneralPool> RenderableImpl::GetOrCreateGeneralPool(const std::string& name)
{
    return GetOrCreate(m_generalPools, name);
}

boost::intrusive_ptr<IGeneralPool> RenderableImpl::FindGeneralPool(const std::string& name)
{
    return FindIn(m_generalPools, name);
}

boost::intrusive_ptr<ITransientsPool> RenderableImpl::GetOrCreateTransientsPool(const std::string& name)
{
    return GetOrCreate(m_transientsPools, name);
}

boost::intrusive_ptr<ITransientsPool> RenderableImpl::FindTransientsPool(const std::string& name)
{
    return FindIn(m_transientsPools, name);
}

boost::intrusive_ptr<IStaticPool> RenderableImpl::GetOrCreateStaticPool(const std::string& name)
{
    return GetOrCreate(m_staticPools, name);
}

boost::intrusive_ptr<IStaticPool> RenderableImpl::FindStaticPool(const std::string& name)
{
    return FindIn(m_staticPools, name);
}

void RenderableImpl::Draw(VkCommandBuffer commands, std::uint64_t frameKey)
{
    const auto draw = [&](auto& pool) { pool.Draw(commands, frameKey); };
    // Each map iterates in name order, so draw order is fixed per family.
    EachPool(m_generalPools, draw);
    EachPool(m_transientsPools, draw);
    EachPool(m_staticPools, draw);
}

void RenderableImpl::ReleaseFrame(std::uint64_t frameKey)
{
    const auto release = [frameKey](auto& pool) { pool.ReleaseFrame(frameKey); };
    EachPool(m_generalPools, release);
    EachPool(m_transientsPools, release);
    EachPool(m_staticPools, release);
    // The mesh's mark is released after every pool has released its buffer.
    m_mesh->ReleaseFrame(frameKey);
}

bool RenderableImpl::IsDead() const
{
    // Cheapest first: a purge asks this of every renderable it visits, every frame.
    if (m_persistent || !AllPools(m_generalPools, [](const auto& pool) { return pool.GetCount() == 0; }) ||
        !AllPools(m_staticPools, [](const auto& pool) { return pool.GetCount() == 0; }))
    {
        return false;
    }
    if (m_transientsPools.empty())
    {
        return true;
    }
    const std::uint64_t now = Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
    return AllPools(m_transientsPools, [now](const auto& pool) {
        const std::uint64_t drawn = pool.GetLastDrawTime();
        // Requiring now > drawn keeps the unsigned subtraction from wrapping when the clock reads
        // earlier. Drawn at 100, now 25,000,101: the gap is 25,000,001, over the lifetime, so the
        // pool is dead.
        return now > drawn && now - drawn > transientsLifetime;
    });
}

// The three families touch disjoint pools and the work is short: it runs here, in order, rather
// than as tasks, whose set-up alone would cost more than the work at every purge.
void RenderableImpl::CleanUpDeadContent()
{
    EachPool(m_staticPools, [](auto& pool) { pool.CleanUp(); });
    EachPool(m_generalPools, [](auto& pool) { pool.ReleaseInstances(); });
    // With the largest limit, each transients pool keeps max(rounded average use, used this
    // frame).
    EachPool(m_transientsPools, [](auto& pool) { pool.Trim(std::numeric_limits<std::uint32_t>::max()); });
}

boost::intrusive_ptr<RenderableImpl> MakeRenderable(std::string name, boost::intrusive_ptr<LogicalDevice> device)
{
    // The mesh takes the renderable's name.
    boost::intrusive_ptr<Mesh> mesh = new Mesh(device, name);
    return new RenderableImpl(std::move(name), std::move(mesh), std::move(device));
}
} // namespace Vulkan
