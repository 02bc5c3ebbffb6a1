#include "FrameUtilityImpl.h"

#include "FrameReactorImpl.h"

#include <bedrock/TimeProvider.h>

namespace Common
{
namespace
{
std::uint64_t Now()
{
    return Vyko::Singleton<STimeProvider>::Instance()->Now();
}
} // namespace

FrameUtilityImpl::FrameUtilityImpl()
{
    auto totem = std::make_unique<SMessageTotem>();
    m_totemHandle = Vyko::Singleton<SMessageTotem>::Create(totem.get());
    m_totem = totem.release();
}

FrameUtilityImpl::~FrameUtilityImpl()
{
    m_tasks.clear();
    for (auto& [serial, reactor] : m_reactors)
    {
        reactor->Detach();
    }
    m_totemHandle.reset();
}

boost::intrusive_ptr<IFrameReactor> FrameUtilityImpl::CreateReactor(std::uint64_t periodMicroseconds)
{
    const auto serial = m_nextReactorSerial++;
    auto* reactor = new FrameReactorImpl(*this, serial, periodMicroseconds);
    m_reactors.emplace(serial, reactor);
    return reactor;
}

std::uint64_t FrameUtilityImpl::Schedule(FrameTaskFunction task, std::uint64_t argument, std::uint64_t delayMicroseconds)
{
    const auto handle = m_nextTaskHandle++;
    m_tasks.push_back(FrameTask{handle, Now(), delayMicroseconds, argument, std::move(task)});
    return handle;
}

void FrameUtilityImpl::Cancel(std::uint64_t handle)
{
    if (handle == 0)
    {
        return;
    }
    // A blank task is due at once and so leaves the queue at the next Tick that reaches it.
    for (auto& task : m_tasks)
    {
        if (task.handle == handle)
        {
            task = FrameTask{0, 0, 0, 0, IgnoreArgument};
        }
    }
}

void FrameUtilityImpl::Tick()
{
    PublishTotem();
    CallReactors(m_totem->FrameNumber.Read());
    RunDueTasks();
}

void FrameUtilityImpl::Forget(std::uint64_t reactorSerial)
{
    m_reactors.erase(reactorSerial);
}

void FrameUtilityImpl::PublishTotem()
{
    auto& totem = *m_totem;
    totem.FrameNumber.Write(totem.FrameNumber.Read() + 1);
    totem.PreviousDrawableSize.Write(totem.DrawableSize.Read());
    totem.FrameNumber.Commit();
    totem.PreviousDrawableSize.Commit();
    totem.DrawableSize.Commit();
    totem.WindowResized.Commit();
    totem.DragActive.Commit();
    totem.RecallPosition.Commit();
    totem.LightAttached.Commit();
    totem.LookSensitivity.Commit();
}

void FrameUtilityImpl::CallReactors(std::uint64_t frameNumber)
{
    // Callbacks may create and release reactors. The walk therefore finds its next reactor
    // afresh after every call, and stops short of the serials handed out during it, so a new
    // reactor waits for the next Tick and a released one is never reached.
    const auto walkEnd = m_nextReactorSerial;
    for (auto next = m_reactors.begin(); next != m_reactors.end() && next->first < walkEnd;)
    {
        const auto serial = next->first;
        {
            // Held for the call, so a callback that releases its own reactor finishes first.
            const boost::intrusive_ptr<FrameReactorImpl> reactor(next->second);
            reactor->CallIfDue(frameNumber);
        }
        next = m_reactors.upper_bound(serial);
    }
}

void FrameUtilityImpl::RunDueTasks()
{
    const auto now = Now();
    // Only the tasks queued before this point run now: one scheduled by a running task waits for
    // a later Tick, so a task that reschedules itself cannot keep Tick from returning. A task may
    // also tick again (a modal loop does), and that inner Tick may empty the queue, so the queue
    // is looked at afresh after every task.
    const auto firstLaterHandle = m_nextTaskHandle;
    while (!m_tasks.empty())
    {
        const auto& front = m_tasks.front();
        if (front.handle >= firstLaterHandle || now - front.start < front.delay)
        {
            return;
        }
        // Off the queue before it runs, so cancelling itself or queueing more cannot touch it.
        const FrameTask task = std::move(m_tasks.front());
        m_tasks.pop_front();
        task.task(task.argument);
    }
}
} // namespace Common
