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
        if (token)
        {
            token->SetFocused(&widget);
        }
        m_token = token;
    }

    bool IsSet() const { return static_cast<bool>(m_token); }

private:
    Vyko::ConstHandle<IFocusToken> m_token;
};
} // namespace Ui
