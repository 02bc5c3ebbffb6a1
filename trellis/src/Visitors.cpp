/*
 * Implements the hit tests and actions that widget walks perform. A collision check decides
 * whether a point lies on a shown widget, and the other visitors build on IsHit to collect, press,
 * actuate, hover or focus what is under the point. Most visitors record their answer in public
 * fields and report through IsDone when a walk may stop. The collision stack, scroll bar and focus
 * visitors walk children themselves instead of relying only on a tree walk.
 */
#include "Visitors.h"

#include "CompositeWidget.h"
#include "HeldWidgets.h"
#include "NullRectangular.h"

#include <trellis/Button.h>
#include <trellis/DebugPanel.h>
#include <trellis/EditBox.h>
#include <trellis/MenuBar.h>
#include <trellis/ScrollBar.h>
#include <trellis/TextButton.h>
#include <trellis/TitledWindow.h>

namespace Ui
{
void GetRectangularVisitor::Visit(IWidget& widget)
{
    // Always set, because the address of the reference RectangleOf returns is never null; IsDone
    // then ends any walk at its root.
    m_result = &RectangleOf(widget);
}

bool GetRectangularVisitor::IsDone() const
{
    return true;
}

bool Contains(const IRectangular& rectangle, const Pixels& point)
{
    const Pixels at = rectangle.GetPosition();
    const Pixels size = rectangle.GetSize();
    // Example: an x of 65526 reads as -10, so a widget 20 wide covers screen points 0 to 9.
    const int x = static_cast<short>(at.m_x);
    const int y = static_cast<short>(at.m_y);
    return x <= point.m_x && point.m_x < x + size.m_x && y <= point.m_y && point.m_y < y + size.m_y;
}

void GetCollisionVisitor::Visit(NullRectangular&) {}

void GetCollisionVisitor::Visit(IWidget& widget)
{
    // A primitive is shown only while it is open and its instance is visible, so one question
    // covers composites and primitives alike.
    if (!widget.IsShown())
    {
        return;
    }
    // Only the widget the visitor was accepted on is tested, and IsDone turns true on the first
    // hit, so a tree walk stops there.
    if (Contains(RectangleOf(widget), m_point))
    {
        m_result = &widget;
    }
}

bool GetCollisionVisitor::IsDone() const
{
    return m_result != nullptr;
}

bool IsHit(IWidget& widget, const Pixels& point)
{
    GetCollisionVisitor collision(point);
    widget.Accept(collision);
    // Compared with the widget itself: a hidden widget, a missed one or the null placeholder
    // leaves the result null and gives false.
    return collision.m_result == &widget;
}

void GetCollisionStackVisitor::Visit(IWidget& widget)
{
    // A hidden or missed widget's children are skipped, even those that would lie under the point.
    if (!widget.IsShown() || !IsHit(widget, m_point))
    {
        return;
    }
    // Pushed before its children, so the stack runs outermost first; every child is tried, so
    // overlapping siblings may all be pushed.
    m_stack.push_back(&widget);
    for (IWidget* child : widget.GetChildren())
    {
        child->Accept(*this);
    }
}

void GetInteractableWidgetVisitor::Visit(IButton& widget)
{
    m_result = &widget;
}

void GetInteractableWidgetVisitor::Visit(ITextButton& widget)
{
    m_result = &widget;
}

template <class Button>
void ClickedButtonByKindVisitor::Check(Button& button)
{
    if (!IsHit(button, m_point))
    {
        return;
    }
    // Set for any hit button, so a hit button of another kind stops the walk with a null result.
    m_done = true;
    if (button.GetKind() == m_kind)
    {
        m_result = &button;
    }
}

void ClickedButtonByKindVisitor::Visit(IButton& widget)
{
    Check(widget);
}

void ClickedButtonByKindVisitor::Visit(ITextButton& widget)
{
    Check(widget);
}

bool ClickedButtonByKindVisitor::IsDone() const
{
    return m_done;
}

void IsModableWindowVisitor::Note(ButtonKind kind)
{
    // Sticky: once a kind is seen it stays noted, so the walk ends as soon as both have appeared,
    // in either order.
    m_hasConfirm = m_hasConfirm || kind == ButtonKind::Confirm;
    m_hasCancel = m_hasCancel || kind == ButtonKind::Cancel;
}

void IsModableWindowVisitor::Visit(IButton& widget)
{
    Note(widget.GetKind());
}

void IsModableWindowVisitor::Visit(ITextButton& widget)
{
    Note(widget.GetKind());
}

bool IsModableWindowVisitor::IsDone() const
{
    return m_hasConfirm && m_hasCancel;
}

void FindScrollBarAndHandleVisitor::Visit(IScrollBar& widget)
{
    if (!IsHit(widget, m_point))
    {
        return;
    }
    // Recorded on a hit alone; the walk of its children stops once a handle has been found as
    // well.
    m_scrollBar = &widget;
    for (IWidget* child : widget.GetChildren())
    {
        if (IsDone())
        {
            break;
        }
        child->Accept(*this);
    }
}

void FindScrollBarAndHandleVisitor::Visit(IButton& widget)
{
    // Only a handle inside an already found bar counts; ScrollHandle buttons met before any bar
    // are ignored.
    if (m_scrollBar && widget.GetKind() == ButtonKind::ScrollHandle && IsHit(widget, m_point))
    {
        m_handle = &widget;
    }
}

bool FindScrollBarAndHandleVisitor::IsDone() const
{
    return m_scrollBar && m_handle;
}

template <class Button>
void OnButtonLeftPressedVisitor::Press(Button& button)
{
    if (!IsHit(button, m_point))
    {
        return;
    }
    // Any hit button ends the walk, even when its state is left unchanged.
    m_done = true;
    if (button.IsReleased())
    {
        button.Press();
    }
    else if (button.GetKind() == ButtonKind::Toggle)
    {
        button.Release();
    }
}

void OnButtonLeftPressedVisitor::Visit(IButton& widget)
{
    Press(widget);
}

void OnButtonLeftPressedVisitor::Visit(ITextButton& widget)
{
    Press(widget);
}

bool OnButtonLeftPressedVisitor::IsDone() const
{
    return m_done;
}

void OnWidgetActuatedVisitor::Visit(IWidget& widget)
{
    // There is no IsDone override, so a tree walk actuates every widget under the point, parents
    // before their children.
    if (IsHit(widget, m_point))
    {
        widget.Actuate(m_point);
    }
}

void OnWidgetHoveredVisitor::Visit(IButton& widget)
{
    widget.Hover();
}

void OnWidgetHoveredVisitor::Visit(ITextButton& widget)
{
    widget.Hover();
}

bool OnWidgetHoveredVisitor::IsDone() const
{
    // Always done, so a tree walk hovers only its root, and only when that root is a button or
    // text button.
    return true;
}

void SetFocusVisitor::Visit(IEditBox& widget)
{
    widget.SetFocus(m_token);
    // No hit test here: the edit box or button the visitor is accepted on takes the focus, and
    // Search tests the point before accepting.
    m_done = true;
}

void SetFocusVisitor::Visit(IButton& widget)
{
    widget.SetFocus(m_token);
    m_done = true;
}

void SetFocusVisitor::Visit(ITitledWindow& widget)
{
    FocusWindow(widget);
}

void SetFocusVisitor::Visit(IDebugPanel& widget)
{
    FocusWindow(widget);
}

void SetFocusVisitor::Visit(IMenuBar& widget)
{
    Search(widget);
}

bool SetFocusVisitor::IsDone() const
{
    return m_done;
}

void SetFocusVisitor::Finish()
{
    // A null token has nothing to clear.
    if (!m_done && m_token)
    {
        m_token->SetFocused(nullptr);
    }
}

void SetFocusVisitor::Search(IWidget& widget)
{
    // Focusing tells the widget that loses the focus, whose handlers may do anything.
    for (const auto& child : Held(widget.GetChildren()))
    {
        // Only a hit part is visited and searched, and the first one that takes the focus ends the
        // search; later siblings are not tried.
        if (!IsHit(*child, m_point))
        {
            continue;
        }
        child->Accept(*this);
        if (m_done)
        {
            return;
        }
        // Searching a part after accepting it reaches edit boxes and buttons nested in panels that
        // do not take the focus themselves.
        Search(*child);
        if (m_done)
        {
            return;
        }
    }
}

void SetFocusVisitor::FocusWindow(IWidget& window)
{
    // Parts first, so a clicked edit box or button inside the window takes the focus before the
    // window itself.
    Search(window);
    if (!m_done)
    {
        window.SetFocus(m_token);
        m_done = true;
    }
}
} // namespace Ui
