#pragma once
// A client's subscription to one key, made by the input collector at the modal level of the
// moment and called only while that level is current. The client owns it through intrusive
// pointers; releasing the last one takes it out of the collector. Main thread only.
#include <common/Export.h>
#include <portal/InputCallbacks.h>
#include <toolbelt/Intrudable.h>

namespace Window
{
class VYKO_API IKeyReactor : public Vyko::Intrudable
{
public:
    virtual void SetReleaseCallback(KeyCallback callback) = 0;
    // Not called again on the key's auto-repeat.
    virtual void SetPressCallback(KeyCallback callback) = 0;
    // Called at every dispatch while the key is held.
    virtual void SetHoldCallback(KeyCallback callback) = 0;
    // Back to callbacks that do nothing and consume nothing.
    virtual void ClearAllCallbacks() = 0;
};
} // namespace Window
