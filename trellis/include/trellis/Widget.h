#pragma once
// Every widget of the user interface: identity and visibility. Widgets are reference counted and
// released in the library that made them. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>

namespace Ui
{
class VYKO_API IWidget : public Vyko::Intrudable
{
public:
    // Makes the widget and its parts visible; no effect once it is closed.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // Unique within the run; windows are keyed by it.
    virtual std::uint64_t GetId() const = 0;
};
} // namespace Ui
