#include "renderables/RenderableImpl.h"

#include <bedrock/TimeProvider.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <future>
#include <limits>

namespace Vulkan
{
namespace
{
const std::string mainPool = "/Main";

// Work handed to tasks and awaited runs on the calling thread, in order (the families touch
// disjoint pools, so nothing is gained by a thread per task).
template <class Work>
auto Task(Work work)
{
    return std::async(std::launch::deferred, std::move(work));
}

template <class Pools, class Predicate>
bool AllPools(const Pools& pools, Predicate predicate)
{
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
    return found == pools.end() ? nullptr : found->second;
}
} // namespace

RenderableImpl::RenderableImpl(std::string name, boost::intrusive_ptr<Mesh> mesh, boost::intrusive_ptr<LogicalDevice> device)
    : m_name(std::move(name)), m_mesh(std::move(mesh)), m_device(std::move(device))
{
    GetOrCreate(m_generalPools, mainPool);
}

template <class Pool>
boost::intrusive_ptr<Pool> RenderableImpl::GetOrCreate(Pools<Pool>& pools, const std::string& name)
{
    auto& pool = pools[name];
    if (pool == nullptr)
    {
        pool = new Pool(m_mesh, name, m_device);
    }
    return pool;
}

boost::intrusive_ptr<IInstance> RenderableImpl::CreateInstance(const std::string& name)
{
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
    m_mesh->ReleaseFrame(frameKey);
}

bool RenderableImpl::IsDead() const
{
    const std::uint64_t now = Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
    auto staticEmpty = Task([this] { return AllPools(m_staticPools, [](const auto& pool) { return pool.GetCount() == 0; }); });
    auto generalEmpty = Task([this] { return AllPools(m_generalPools, [](const auto& pool) { return pool.GetCount() == 0; }); });
    auto transientsIdle = Task([this, now] {
        return AllPools(m_transientsPools, [now](const auto& pool) {
            const std::uint64_t drawn = pool.GetLastDrawTime();
            return now > drawn && now - drawn > transientsLifetime;
        });
    });
    const bool empty = staticEmpty.get();
    const bool unused = generalEmpty.get();
    const bool idle = transientsIdle.get();
    return empty && unused && idle && !m_persistent;
}

void RenderableImpl::CleanUpDeadContent()
{
    auto statics = Task([this] { EachPool(m_staticPools, [](auto& pool) { pool.CleanUp(); }); });
    auto generals = Task([this] { EachPool(m_generalPools, [](auto& pool) { pool.ReleaseInstances(); }); });
    auto transients = Task([this] {
        EachPool(m_transientsPools, [](auto& pool) { pool.Trim(std::numeric_limits<std::uint32_t>::max()); });
    });
    statics.get();
    generals.get();
    transients.get();
}

boost::intrusive_ptr<RenderableImpl> MakeRenderable(std::string name, boost::intrusive_ptr<LogicalDevice> device)
{
    boost::intrusive_ptr<Mesh> mesh = new Mesh(device);
    return new RenderableImpl(std::move(name), std::move(mesh), std::move(device));
}
} // namespace Vulkan
