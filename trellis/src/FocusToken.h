#pragma once
// The keyboard focus and the frame drawn around the focused widget. The token keeps the focused
// widget alive: a window may remove and release it while it has the focus, and the token only
// learns of that at its next Update, when the widget is no longer shown.
#include <trellis/FocusToken.h>
#include <trellis/Frame.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

namespace Ui
{
class FocusToken final : public IFocusToken
{
public:
    // One per process: a second is refused with an application error, as is an unreadable
    // "Ui/FocusFrameColor".
    FocusToken();

    void SetFocused(IWidget* widget) override;
    IWidget* GetFocused() const override;
    void Update() override;

    // The frame drawn around the focused widget; the token keeps ownership.
    IFrame& GetFrame() const;

private:
    void Drop();

    boost::intrusive_ptr<IWidget> m_focused;
    // The focused widget's own rectangle, alive as long as m_focused holds it.
    IRectangular* m_rectangle = nullptr;
    boost::intrusive_ptr<IFrame> m_frame;
};
} // namespace Ui
