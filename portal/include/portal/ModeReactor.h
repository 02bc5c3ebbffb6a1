#pragma once
// A client's subscription to one modifier key, made at the modal level of the moment and called
// only while that level is current. Modes have no priority and are never consumed. The client
// owns it through intrusive pointers; releasing the last one takes it out of the collector.
// Main thread only.
#include <common/Export.h>
#include <portal/InputCallbacks.h>
#include <toolbelt/Intrudable.h>

namespace Window
{
class VYKO_API IModeReactor : public Vyko::Intrudable
{
public:
    virtual void SetReleaseCallback(ModeCallback callback) = 0;
    virtual void SetPressCallback(ModeCallback callback) = 0;
    // Called at every dispatch while the modifier is active.
    virtual void SetHoldCallback(ModeCallback callback) = 0;
    virtual void ClearAllCallbacks() = 0;
};
} // namespace Window
