#pragma once
// The per-frame heartbeat: Tick advances the frame number, publishes the message totem, calls the
// frame reactors that are due and then runs the delayed tasks that are due. Made by the host
// (which also gets the totem registered with it) and ticked once per frame. Main thread only.
//
// What a callback may do during Tick: a reactor callback may create reactors (they are first
// called at the next Tick), release any reactor, its own included (a released reactor is not
// called again), and replace or clear its own callback (the new one is used from the next call
// on); a task may schedule tasks (they run at a later Tick at the earliest) and cancel queued ones.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>
#include <functional>

namespace Common
{
using FrameCallback = std::function<void(std::uint64_t frameNumber)>;
using FrameTaskFunction = std::function<void(std::uint64_t argument)>;

// Called by Tick whenever its period (microseconds, 0: every Tick) has passed, until its last
// reference is released.
class VYKO_API IFrameReactor : public Vyko::Intrudable
{
public:
    virtual void SetCallback(FrameCallback callback) = 0;
    virtual void Clear() = 0;
};

class VYKO_API SFrameUtility
{
public:
    // Drops queued tasks unrun and unregisters the totem; every reactor must be released first.
    virtual ~SFrameUtility() = default;

    virtual boost::intrusive_ptr<IFrameReactor> CreateReactor(std::uint64_t periodMicroseconds) = 0;
    // Runs task(argument) at the first Tick once delay has passed. The handle for Cancel is unique
    // to this call and never 0, so callers may keep 0 for "no task".
    virtual std::uint64_t Schedule(FrameTaskFunction task, std::uint64_t argument, std::uint64_t delayMicroseconds) = 0;
    virtual void Cancel(std::uint64_t handle) = 0;
    virtual void Tick() = 0;
};

// Also makes and registers the message totem. Throws "Multiple instaces of frame utility!" at a second call.
VYKO_API SFrameUtility* ManufactureFrameUtility();
} // namespace Common
