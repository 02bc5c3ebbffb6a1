#pragma once
// The one object that knows which widget has the keyboard focus and draws the focus frame around
// it. The window manager owns it; widgets get a handle to it and never keep it longer than their
// focus lasts. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

namespace Ui
{
class IWidget;

class VYKO_API IFocusToken : public Vyko::Intrudable
{
public:
    // Null takes the focus away.
    virtual void SetFocused(IWidget* widget) = 0;
    virtual IWidget* GetFocused() const = 0;
    // Once per frame: drops the focus of a widget no longer shown, else moves the frame along.
    virtual void Update() = 0;
};
} // namespace Ui
