#pragma once
// A focus token for widget tests: it hands the focus over as the window manager's token does (it
// forgets the widget that had it, tells that one, then hands the new one this token, which calls
// back with itself), holds a counted reference to the focused widget and notes every widget it
// was told about. Made passive, it only takes note. It draws no focus frame.
#include <trellis/FocusToken.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <utility>
#include <vector>

namespace UiTest
{
class FocusTokenStandIn final : public Ui::IFocusToken
{
public:
    explicit FocusTokenStandIn(bool passive = false) : m_passive(passive) {}

    void SetFocused(Ui::IWidget* widget) override
    {
        m_told.push_back(widget);
        if (m_passive || widget == m_focused)
        {
            return;
        }
        const boost::intrusive_ptr<Ui::IWidget> previous = std::exchange(m_focused, widget);
        if (previous)
        {
            previous->SetFocus(nullptr);
        }
        if (widget != nullptr && m_focused == widget)
        {
            widget->SetFocus(Handle());
        }
    }
    Ui::IWidget* GetFocused() const override { return m_focused.get(); }
    void Update() override {}

    Vyko::ConstHandle<Ui::IFocusToken> Handle() { return Vyko::ConstHandle<Ui::IFocusToken>(this); }

    // Every SetFocused call, in order.
    std::vector<Ui::IWidget*> m_told;

private:
    bool m_passive;
    boost::intrusive_ptr<Ui::IWidget> m_focused;
};
} // namespace UiTest
