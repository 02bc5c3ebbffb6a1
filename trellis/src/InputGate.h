#pragma once
// Button shortcuts are key reactors of their own, all at one priority, so a key that one of them
// consumes still reaches the others. The window manager decides which windows may take keys: while
// a modal loop runs, only the dialog and what lies above it.
namespace Ui
{
class IWidget;

// True when no window manager is registered, or when the widget's window may take input now.
bool WindowMayTakeInput(const IWidget& widget);
} // namespace Ui
