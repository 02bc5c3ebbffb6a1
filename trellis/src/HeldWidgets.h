#pragma once
// Widgets held for as long as a loop over them runs. A callback reached from the loop may remove a
// widget from its window, and a child walk made meanwhile (the cursor's, inside a modal loop) lets
// the window release it; the loop must still be able to go on to the next widget.
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Ui
{
using HeldWidgets = std::vector<boost::intrusive_ptr<IWidget>>;

inline HeldWidgets Held(const std::vector<IWidget*>& widgets)
{
    return {widgets.begin(), widgets.end()};
}
} // namespace Ui
