#pragma once
// Every widget of the user interface: identity, visibility, z order, parts, keyboard focus and
// events. Widgets are reference counted and released in the library that made them; a composite
// owns its parts. Main thread only.
#include <common/Export.h>
#include <toolbelt/ConstHandle.h>
#include <toolbelt/Intrudable.h>
#include <trellis/Pixels.h>
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ui
{
class ConstWidgetVisitor;
class WidgetVisitor;
class IFocusToken;

class VYKO_API IWidget : public Vyko::Intrudable
{
public:
    // Calls the visitor's overload for the widget's own interface.
    virtual void Accept(ConstWidgetVisitor& visitor) const = 0;
    virtual void Accept(WidgetVisitor& visitor) = 0;
    // Makes the widget and its parts visible; no effect once it is closed.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Hides the widget and closes its parts for good.
    virtual void Close() = 0;
    virtual bool IsClosed() const = 0;
    // False once closed.
    virtual bool IsShown() const = 0;
    // Unique within the run; windows, contents and events are keyed by it.
    virtual std::uint64_t GetId() const = 0;
    // How many z levels from GetZ on the widget and its parts take.
    virtual std::uint8_t GetZDepth() const = 0;
    // A smaller z lies in front.
    virtual std::uint16_t GetZ() const = 0;
    // Primitives apply it at their next Show.
    virtual void SetZ(std::uint16_t z) = 0;
    virtual std::string GetName() const = 0;
    // The direct parts in the widget's own order; empty for primitives.
    virtual std::vector<IWidget*> GetChildren() const = 0;
    virtual std::vector<IWidget*> GetChildren() = 0;
    // A null handle means the keyboard focus is gone; the token stays its owner's.
    virtual void SetFocus(Vyko::ConstHandle<IFocusToken> token) = 0;
    virtual bool HasFocus() const = 0;
    // Buttons: 0 elevated, 1 normal, 2 disabled. Every other widget answers 1 and ignores SetState.
    virtual std::uint32_t GetState() const = 0;
    virtual void SetState(std::uint32_t state) = 0;
    // Primitives drop their instance and rebuild at the next Show; composites refresh their parts.
    virtual void Refresh() = 0;
    // A subscription to the widget's actuations; composites without events give the inert link.
    virtual boost::intrusive_ptr<IUiLink> CreateLink() = 0;
    // Records the point and tells the links, with the widget's id.
    virtual void Actuate(Pixels point) = 0;
    // The last actuation not yet read; markRead reads it.
    virtual std::optional<SignedPixels> GetActuation(bool markRead) = 0;
};
} // namespace Ui
