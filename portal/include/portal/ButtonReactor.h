#pragma once
// A client's subscription to one mouse button, or to one direction of the wheel (pressed once per
// wheel event, never released or held). Called at every modal level. The client owns it through
// intrusive pointers; releasing the last one takes it out of the collector. Main thread only.
#include <common/Export.h>
#include <portal/InputCallbacks.h>
#include <toolbelt/Intrudable.h>

namespace Window
{
class VYKO_API IButtonReactor : public Vyko::Intrudable
{
public:
    virtual void SetPressCallback(ButtonCallback callback) = 0;
    virtual void SetReleaseCallback(ButtonCallback callback) = 0;
    // Called at every dispatch while the button is held.
    virtual void SetHoldCallback(ButtonCallback callback) = 0;
    // Back to callbacks that do nothing and consume nothing.
    virtual void ClearAllCallbacks() = 0;
};
} // namespace Window
