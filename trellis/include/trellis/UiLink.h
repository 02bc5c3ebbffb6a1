#pragma once
// A subscription to one widget event. Whoever wants the events holds the link; releasing it ends
// the subscription, and a link may outlive its widget (it then stays silent). Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>
#include <functional>

namespace Ui
{
// Called with the id of the widget whose event it is.
using UiCallback = std::function<void(std::uint64_t widgetId)>;

class VYKO_API IUiLink : public Vyko::Intrudable
{
public:
    // An empty function is kept and raises std::bad_function_call at the next event.
    virtual void SetCallback(const UiCallback& callback) = 0;
    // The callback becomes one that does nothing.
    virtual void Clear() = 0;
    // True for a link that belongs to no event source: its callback is never called.
    virtual bool IsNull() const = 0;
    // For good: no later event reaches this link.
    virtual void Mute() = 0;
};
} // namespace Ui
