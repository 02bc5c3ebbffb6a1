#pragma once
// The walks the window manager, the drag-and-drop manager and the cursor make over widget trees:
// hit tests, finding buttons by kind, pressing, actuating, hovering, focusing and casting. Each
// visitor is made for one walk and read afterwards; none keeps a reference beyond it.
#include <trellis/ButtonKind.h>
#include <trellis/FocusToken.h>
#include <trellis/Pixels.h>
#include <trellis/WidgetVisitor.h>

#include <toolbelt/ConstHandle.h>

#include <vector>

namespace Ui
{
class IRectangular;

// The rectangle of any widget.
class GetRectangularVisitor final : public WidgetVisitor
{
public:
    void Visit(IWidget& widget) override;
    using WidgetVisitor::Visit;
    bool IsDone() const override;

    IRectangular* m_result = nullptr;
};

// x <= px < x + width on both axes; the lower bounds are read as signed 16-bit values, so a widget
// pushed past the left or top edge still counts from its true corner.
bool Contains(const IRectangular& rectangle, const Pixels& point);

// The widget when it is shown and the point lies on it. The null placeholder is never hit.
class GetCollisionVisitor final : public WidgetVisitor
{
public:
    explicit GetCollisionVisitor(const Pixels& point) : m_point(point) {}

    void Visit(NullRectangular& widget) override;
    void Visit(IWidget& widget) override;
    using WidgetVisitor::Visit;
    bool IsDone() const override;

    Pixels m_point;
    IWidget* m_result = nullptr;
};

// What the walks below mean by a widget under the point: the collision visitor's answer for it alone.
bool IsHit(IWidget& widget, const Pixels& point);

// Every shown widget under the point, outermost first. Accepted on a window, it walks the hit
// widgets' parts itself.
class GetCollisionStackVisitor final : public WidgetVisitor
{
public:
    explicit GetCollisionStackVisitor(const Pixels& point) : m_point(point) {}

    void Visit(IWidget& widget) override;
    using WidgetVisitor::Visit;

    Pixels m_point;
    std::vector<IWidget*> m_stack;
};

// The widget when it is a button or a text button.
class GetInteractableWidgetVisitor final : public WidgetVisitor
{
public:
    void Visit(IButton& widget) override;
    void Visit(ITextButton& widget) override;
    using WidgetVisitor::Visit;

    IWidget* m_result = nullptr;
};

// The first button or text button under the point ends the walk; it is the result only when it is
// of the kind asked for, so a button of another kind on top shields one of that kind beneath.
class ClickedButtonByKindVisitor final : public WidgetVisitor
{
public:
    ClickedButtonByKindVisitor(const Pixels& point, ButtonKind kind) : m_point(point), m_kind(kind) {}

    void Visit(IButton& widget) override;
    void Visit(ITextButton& widget) override;
    using WidgetVisitor::Visit;
    bool IsDone() const override;

    Pixels m_point;
    ButtonKind m_kind;
    IWidget* m_result = nullptr;
    bool m_done = false;

private:
    template <class Button>
    void Check(Button& button);
};

// Whether a window can be shown modally: it has a Confirm and a Cancel button.
class IsModableWindowVisitor final : public WidgetVisitor
{
public:
    void Visit(IButton& widget) override;
    void Visit(ITextButton& widget) override;
    using WidgetVisitor::Visit;
    bool IsDone() const override;

    bool m_hasConfirm = false;
    bool m_hasCancel = false;

private:
    void Note(ButtonKind kind);
};

// The scroll bar under the point and, when the point is on it, that bar's handle.
class FindScrollBarAndHandleVisitor final : public WidgetVisitor
{
public:
    explicit FindScrollBarAndHandleVisitor(const Pixels& point) : m_point(point) {}

    void Visit(IScrollBar& widget) override;
    void Visit(IButton& widget) override;
    using WidgetVisitor::Visit;
    bool IsDone() const override;

    Pixels m_point;
    IScrollBar* m_scrollBar = nullptr;
    IButton* m_handle = nullptr;
};

// A left press on the first button under the point: a released button is pressed, a pressed
// Toggle button released; a pressed button of any other kind stays as it is.
class OnButtonLeftPressedVisitor final : public WidgetVisitor
{
public:
    explicit OnButtonLeftPressedVisitor(const Pixels& point) : m_point(point) {}

    void Visit(IButton& widget) override;
    void Visit(ITextButton& widget) override;
    using WidgetVisitor::Visit;
    bool IsDone() const override;

    Pixels m_point;
    bool m_done = false;

private:
    template <class Button>
    void Press(Button& button);
};

// Actuates every widget under the point with it.
class OnWidgetActuatedVisitor final : public WidgetVisitor
{
public:
    explicit OnWidgetActuatedVisitor(const Pixels& point) : m_point(point) {}

    void Visit(IWidget& widget) override;
    using WidgetVisitor::Visit;

    Pixels m_point;
};

// Hovers the button or text button it is accepted on; a walk ends at its root.
class OnWidgetHoveredVisitor final : public WidgetVisitor
{
public:
    void Visit(IButton& widget) override;
    void Visit(ITextButton& widget) override;
    using WidgetVisitor::Visit;
    bool IsDone() const override;
};

// Gives the keyboard focus to the edit box or button under the point, else to the window that was
// clicked. Accepted on the window rather than walked over it (a walk would focus every button it
// meets), then finished: Finish takes the focus away when nothing took it.
class SetFocusVisitor final : public WidgetVisitor
{
public:
    SetFocusVisitor(const Pixels& point, Vyko::ConstHandle<IFocusToken> token) : m_point(point), m_token(token) {}

    void Visit(IEditBox& widget) override;
    void Visit(IButton& widget) override;
    void Visit(ITitledWindow& widget) override;
    void Visit(IDebugPanel& widget) override;
    void Visit(IMenuBar& widget) override;
    using WidgetVisitor::Visit;
    bool IsDone() const override;
    void Finish() override;

    Pixels m_point;
    Vyko::ConstHandle<IFocusToken> m_token;
    bool m_done = false;

private:
    // Only parts under the point are searched, with their own parts; a missed part's are skipped.
    void Search(IWidget& widget);
    void FocusWindow(IWidget& window);
};

// The widget of that interface, from a constant walk or a changing one.
template <class Interface>
class CastVisitor final : public ConstWidgetVisitor, public WidgetVisitor
{
public:
    void Visit(const Interface& widget) override { m_constResult = &widget; }
    void Visit(Interface& widget) override
    {
        m_constResult = &widget;
        m_result = &widget;
    }
    using ConstWidgetVisitor::Visit;
    using WidgetVisitor::Visit;
    bool IsDone() const override { return false; }
    void Finish() override {}

    const Interface* m_constResult = nullptr;
    Interface* m_result = nullptr;
};
} // namespace Ui
