#pragma once
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>

#include <deque>
#include <map>
#include <memory>

namespace Common
{
class FrameReactorImpl;

// The function of a cleared reactor and of a cancelled task.
inline void IgnoreArgument(std::uint64_t)
{
}

struct FrameTask
{
    // Unique per Schedule, never 0, so callers may keep 0 for "no task"; 0 marks a cancelled task.
    std::uint64_t handle = 0;
    std::uint64_t start = 0;
    std::uint64_t delay = 0;
    std::uint64_t argument = 0;
    FrameTaskFunction task;
};

class FrameUtilityImpl final : public SFrameUtility
{
public:
    // Makes the message totem and registers it for as long as the frame utility lives.
    FrameUtilityImpl();
    ~FrameUtilityImpl() override;

    boost::intrusive_ptr<IFrameReactor> CreateReactor(std::uint64_t periodMicroseconds) override;
    std::uint64_t Schedule(FrameTaskFunction task, std::uint64_t argument, std::uint64_t delayMicroseconds) override;
    void Cancel(std::uint64_t handle) override;
    void Tick() override;

    void Forget(std::uint64_t reactorSerial);

private:
    void PublishTotem();
    void CallReactors(std::uint64_t frameNumber);
    void RunDueTasks();

    // Keyed by a creation serial rather than the address: a reactor made during a walk gets a
    // serial beyond it, even when it reuses the address of one released a moment before.
    std::map<std::uint64_t, FrameReactorImpl*> m_reactors;
    std::uint64_t m_nextReactorSerial = 1;
    SMessageTotem* m_totem = nullptr;
    std::shared_ptr<Vyko::Singleton<SMessageTotem>> m_totemHandle;
    std::deque<FrameTask> m_tasks;
    std::uint64_t m_nextTaskHandle = 1;
};
} // namespace Common
