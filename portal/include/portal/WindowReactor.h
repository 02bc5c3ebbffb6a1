#pragma once
// A client's subscription to one window event (Close also stands for the process being asked to
// end). Called at every modal level. The client owns it through intrusive pointers; releasing the
// last one takes it out of the collector. Main thread only.
#include <common/Export.h>
#include <portal/InputCallbacks.h>
#include <toolbelt/Intrudable.h>

namespace Window
{
class VYKO_API IWindowReactor : public Vyko::Intrudable
{
public:
    virtual void SetCallback(WindowCallback callback) = 0;
    virtual void ClearAllCallbacks() = 0;
};
} // namespace Window
