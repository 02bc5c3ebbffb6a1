// What widgets do with the focus token they are handed.
#include "FramedPanel.h"
#include "NullRectangular.h"
#include "Panel.h"
#include "UiServices.h"

#include <trellis/FocusToken.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Notes each widget it is told about and whether that widget already held the token then.
class RecordingToken final : public Ui::IFocusToken
{
public:
    // Records the call before storing the widget, so alreadyHeld shows whether the widget had
    // already marked itself focused when it told the token; the test expects false.
    void SetFocused(Ui::IWidget* widget) override
    {
        m_calls.push_back({widget, widget && widget->HasFocus()});
        m_focused = widget;
    }
    Ui::IWidget* GetFocused() const override { return m_focused; }
    void Update() override {}

    struct Call
    {
        Ui::IWidget* widget;
        bool alreadyHeld;
    };
    std::vector<Call> m_calls;
    // A plain pointer: the recorder takes no reference and never calls back into the widget it is
    // told about.
    Ui::IWidget* m_focused = nullptr;
};

class Focus : public UiTest::WithFakeRenderer
{
};

TEST_F(Focus, AWidgetTellsTheTokenBeforeItKeepsItAndANullHandleClearsIt)
{
    const std::pair<std::string, boost::intrusive_ptr<Ui::IWidget>> widgets[] = {
        {"primitive", Ui::MakePanel({"Panel", {10, 10}, {}, 0})},
        {"composite", Ui::MakeFramedPanel({"Box", {10, 10}, {}, {}, 0})},
        {"placeholder", new Ui::NullRectangular()},
    };
    // Each kind gets a fresh recorder, so the call count starts at zero for every widget.
    for (const auto& [kind, widget] : widgets)
    {
        RecordingToken token;
        widget->SetFocus(Vyko::ConstHandle<Ui::IFocusToken>(&token));
        ASSERT_EQ(token.m_calls.size(), 1u) << kind;
        EXPECT_EQ(token.m_calls[0].widget, widget.get()) << kind;
        EXPECT_FALSE(token.m_calls[0].alreadyHeld) << kind;
        EXPECT_TRUE(widget->HasFocus()) << kind;

        // Clearing with a null handle makes no SetFocused call, so the recorder still holds
        // exactly one call.
        widget->SetFocus(nullptr);
        EXPECT_FALSE(widget->HasFocus()) << kind;
        EXPECT_EQ(token.m_calls.size(), 1u) << kind << ": losing the focus is not reported back";
    }
}
} // namespace
