#pragma once
// The focus token a widget holds while it has the keyboard focus.
#include <trellis/FocusToken.h>
#include <trellis/Widget.h>

namespace Ui
{
class FocusHandle
{
public:
    // The token first hears that the widget has the focus, then it is kept; null clears it.
    void Set(IWidget& widget, Vyko::ConstHandle<IFocusToken> token)
    {
        if (!token)
        {
            m_lossTold = true;
            m_token = token;
            return;
        }
        m_lossTold = false;
        token->SetFocused(&widget);
        // The handlers of the widget that lost the focus may have passed it on at once, which the
        // token tells this widget as a loss.
        if (!m_lossTold)
        {
            m_token = token;
        }
    }

    bool IsSet() const { return static_cast<bool>(m_token); }

private:
    Vyko::ConstHandle<IFocusToken> m_token;
    bool m_lossTold = false;
};
} // namespace Ui
