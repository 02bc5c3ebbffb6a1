/*
 * Supplies the default behaviour of both visitor bases and the tree walk that drives them. Each
 * typed Visit forwards to the IWidget overload, which does nothing, so a visitor overrides only
 * the kinds it handles. IsDone defaults to false and Finish to nothing. VisitTree visits a widget
 * before its children, depth first, and stops at the first point where IsDone holds.
 */
#include "HeldWidgets.h"
#include "NullRectangular.h"

#include <trellis/Button.h>
#include <trellis/DebugPanel.h>
#include <trellis/EditBox.h>
#include <trellis/Frame.h>
#include <trellis/FramedPanel.h>
#include <trellis/Image.h>
#include <trellis/MenuBar.h>
#include <trellis/NumericUpDown.h>
#include <trellis/Panel.h>
#include <trellis/PopUpMenu.h>
#include <trellis/ScrollBar.h>
#include <trellis/Text.h>
#include <trellis/TextButton.h>
#include <trellis/TextPanel.h>
#include <trellis/TitleBar.h>
#include <trellis/TitledWindow.h>
#include <trellis/WidgetVisitor.h>

namespace Ui
{
// Every typed visit falls back to the one for any widget.
#define TRELLIS_VISIT_AS_WIDGET(Kind)                                            \
    void WidgetVisitor::Visit(Kind& widget)                                      \
    {                                                                            \
        Visit(static_cast<IWidget&>(widget));                                    \
    }                                                                            \
    void ConstWidgetVisitor::Visit(const Kind& widget)                           \
    {                                                                            \
        Visit(static_cast<const IWidget&>(widget));                              \
    }

// Each type listed gets both a changing and a constant visit that forward to the widget overload.
TRELLIS_VISIT_AS_WIDGET(NullRectangular)
TRELLIS_VISIT_AS_WIDGET(IScrollBar)
TRELLIS_VISIT_AS_WIDGET(IEditBox)
TRELLIS_VISIT_AS_WIDGET(INumericUpDown)
TRELLIS_VISIT_AS_WIDGET(ITitledWindow)
TRELLIS_VISIT_AS_WIDGET(ITextButton)
TRELLIS_VISIT_AS_WIDGET(IPopUpMenu)
TRELLIS_VISIT_AS_WIDGET(IMenuBar)
TRELLIS_VISIT_AS_WIDGET(IDebugPanel)
TRELLIS_VISIT_AS_WIDGET(ITextPanel)
TRELLIS_VISIT_AS_WIDGET(IFramedPanel)
TRELLIS_VISIT_AS_WIDGET(ITitleBar)
TRELLIS_VISIT_AS_WIDGET(IButton)
TRELLIS_VISIT_AS_WIDGET(IText)
TRELLIS_VISIT_AS_WIDGET(IPanel)
TRELLIS_VISIT_AS_WIDGET(IImage)
TRELLIS_VISIT_AS_WIDGET(IFrame)
#undef TRELLIS_VISIT_AS_WIDGET

void WidgetVisitor::Visit(IWidget&) {}

bool WidgetVisitor::IsDone() const
{
    return false;
}

void WidgetVisitor::Finish() {}

void ConstWidgetVisitor::Visit(const IWidget&) {}

bool ConstWidgetVisitor::IsDone() const
{
    return false;
}

void ConstWidgetVisitor::Finish() {}

// Finish runs only when IsDone becomes true; a walk that reaches its end without that returns with
// Finish uncalled, so such visitors are finished by their callers.
void VisitTree(IWidget& root, WidgetVisitor& visitor)
{
    root.Accept(visitor);
    if (visitor.IsDone())
    {
        // When a nested call returns here, the enclosing levels see IsDone still true and call
        // Finish again, once per level back to the root.
        visitor.Finish();
        return;
    }
    // Held: an actuation may open a modal dialog, whose frames walk this window again and let it
    // release the contents removed meanwhile.
    for (const auto& child : Held(root.GetChildren()))
    {
        VisitTree(*child, visitor);
        if (visitor.IsDone())
        {
            visitor.Finish();
            return;
        }
    }
}
} // namespace Ui
