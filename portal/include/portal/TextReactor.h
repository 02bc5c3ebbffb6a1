#pragma once
// A client's subscription to typed text, which arrives only while text input is on. Made at the
// modal level of the moment and called only while that level is current. The client owns it
// through intrusive pointers; releasing the last one takes it out of the collector. Main thread only.
#include <common/Export.h>
#include <portal/InputCallbacks.h>
#include <toolbelt/Intrudable.h>

namespace Window
{
class VYKO_API ITextReactor : public Vyko::Intrudable
{
public:
    // Called with the text of each text-input event.
    virtual void SetCallback(TextCallback callback) = 0;
    virtual void ClearCallback() = 0;
};
} // namespace Window
