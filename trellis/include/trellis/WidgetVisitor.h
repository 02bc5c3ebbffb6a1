#pragma once
// Typed visits over widget trees. A visitor overrides the overloads of the widget kinds it cares
// about; every typed overload it leaves alone falls back to Visit(IWidget&). Visitors are
// short-lived values made for one walk; they hold no references. Main thread only.
#include <common/Export.h>

namespace Ui
{
class IWidget;
class NullRectangular;
class IScrollBar;
class IEditBox;
class INumericUpDown;
class ITitledWindow;
class ITextButton;
class IPopUpMenu;
class IMenuBar;
class IDebugPanel;
class ITextPanel;
class IFramedPanel;
class ITitleBar;
class IButton;
class IText;
class IPanel;
class IImage;
class IFrame;

class VYKO_API WidgetVisitor
{
public:
    virtual ~WidgetVisitor() = default;

    virtual void Visit(NullRectangular& widget);
    virtual void Visit(IScrollBar& widget);
    virtual void Visit(IEditBox& widget);
    virtual void Visit(INumericUpDown& widget);
    virtual void Visit(ITitledWindow& widget);
    virtual void Visit(ITextButton& widget);
    virtual void Visit(IPopUpMenu& widget);
    virtual void Visit(IMenuBar& widget);
    virtual void Visit(IDebugPanel& widget);
    virtual void Visit(ITextPanel& widget);
    virtual void Visit(IFramedPanel& widget);
    virtual void Visit(ITitleBar& widget);
    virtual void Visit(IButton& widget);
    virtual void Visit(IText& widget);
    virtual void Visit(IPanel& widget);
    virtual void Visit(IImage& widget);
    virtual void Visit(IFrame& widget);
    // Does nothing.
    virtual void Visit(IWidget& widget);
    // VisitTree stops descending once this is true.
    virtual bool IsDone() const;
    // Called on the way back out of a walk that became done.
    virtual void Finish();
};

// The same on widgets that must not change.
class VYKO_API ConstWidgetVisitor
{
public:
    virtual ~ConstWidgetVisitor() = default;

    virtual void Visit(const NullRectangular& widget);
    virtual void Visit(const IScrollBar& widget);
    virtual void Visit(const IEditBox& widget);
    virtual void Visit(const INumericUpDown& widget);
    virtual void Visit(const ITitledWindow& widget);
    virtual void Visit(const ITextButton& widget);
    virtual void Visit(const IPopUpMenu& widget);
    virtual void Visit(const IMenuBar& widget);
    virtual void Visit(const IDebugPanel& widget);
    virtual void Visit(const ITextPanel& widget);
    virtual void Visit(const IFramedPanel& widget);
    virtual void Visit(const ITitleBar& widget);
    virtual void Visit(const IButton& widget);
    virtual void Visit(const IText& widget);
    virtual void Visit(const IPanel& widget);
    virtual void Visit(const IFrame& widget);
    virtual void Visit(const IImage& widget);
    virtual void Visit(const IWidget& widget);
    virtual bool IsDone() const;
    virtual void Finish();
};

// Depth first: the widget accepts the visitor, then each child in GetChildren order is walked.
// Once the visitor is done the walk stops, and Finish runs at the level where it became done and
// once more at every enclosing level on the way back.
VYKO_API void VisitTree(IWidget& root, WidgetVisitor& visitor);
} // namespace Ui
