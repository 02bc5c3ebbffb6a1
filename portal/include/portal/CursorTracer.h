#pragma once
// A client's subscription to cursor motion, called at once while the collector drains SDL's
// queue, at every modal level. The client owns it through intrusive pointers; releasing the last
// one takes it out of the collector. Main thread only.
#include <common/Export.h>
#include <portal/InputCallbacks.h>
#include <toolbelt/Intrudable.h>

namespace Window
{
class VYKO_API ICursorTracer : public Vyko::Intrudable
{
public:
    virtual void SetCallback(CursorCallback callback) = 0;
    virtual void ClearAllCallbacks() = 0;
    // Where the cursor was at the last motion that reached this tracer; {0,0} before any.
    virtual Vyko::two_dimensional_coordinate<short> GetLastPosition() = 0;
};
} // namespace Window
