// The focus token: one per process, handing the focus over, the frame that follows the focused
// widget, and a focused widget that is hidden or removed and released by its window.
#include "EditBox.h"
#include "FocusToken.h"
#include "Panel.h"
#include "TitledWindow.h"
#include "UiServices.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>
#include <trellis/WidgetVisitor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ::testing::ElementsAre;

class FocusTokenTest : public UiTest::WithInput
{
protected:
    // A shown 100 × 20 panel at (10, 20) with z 7: the rectangle and depth the focus frame is
    // checked against.
    static boost::intrusive_ptr<Ui::IPanel> ShownPanel()
    {
        auto panel = Ui::MakePanel({"Target", {100, 20}, Ui::Color::Uniform({10, 20, 30}), 7});
        panel->SetPosition({10, 20});
        panel->Show();
        return panel;
    }
    static boost::intrusive_ptr<Ui::IEditBox> EditBox(const std::string& name)
    {
        // Edit boxes made with z 4; Listen records their focus events, in order, into m_events.
        return Ui::MakeEditBox({name, {8, 2}, 20, Ui::AnyTextInput, 4});
    }
    // Notes the box's focus events under its name.
    void Listen(Ui::IEditBox& box)
    {
        const std::string name = box.GetName();
        m_links.push_back(box.OnFocusGained());
        m_links.back()->SetCallback([this, name](std::uint64_t) { m_events.push_back(name + " gained"); });
        m_links.push_back(box.OnFocusLost());
        m_links.back()->SetCallback([this, name](std::uint64_t) { m_events.push_back(name + " lost"); });
    }

    std::vector<std::string> m_events;
    // Keeps the event links alive for the whole test; the last one pushed is a box's focus-lost
    // link, which reports null once that box is gone.
    std::vector<boost::intrusive_ptr<Ui::IUiLink>> m_links;
};

TEST_F(FocusTokenTest, ASecondTokenIsRefused)
{
    // The first token stays alive during the attempt, so it is the second construction that is
    // refused.
    const boost::intrusive_ptr<Ui::FocusToken> first(new Ui::FocusToken());
    ::Test::ExpectApplicationError([] { boost::intrusive_ptr<Ui::FocusToken> second(new Ui::FocusToken()); },
                                   "Multiple instances of focus token!");
}

TEST_F(FocusTokenTest, TheFrameTakesTheWidgetsRectangleWhenItGetsTheFocusAndIsShownByUpdate)
{
    const boost::intrusive_ptr<Ui::FocusToken> token(new Ui::FocusToken());
    const auto panel = ShownPanel();
    EXPECT_FALSE(token->GetFrame().IsShown());

    token->SetFocused(panel.get());
    EXPECT_EQ(token->GetFocused(), panel.get());
    EXPECT_TRUE(panel->HasFocus());
    EXPECT_EQ(token->GetFrame().GetSize(), (Ui::Pixels{100, 20}));
    EXPECT_EQ(token->GetFrame().GetPosition(), (Ui::Pixels{10, 20}));
    // Focusing takes the panel's size and position at once, but showing the frame is left to
    // Update.
    EXPECT_FALSE(token->GetFrame().IsShown()) << "not before the next Update";

    panel->SetPosition({30, 40});
    panel->SetSize({50, 50});
    // Refocusing the widget that already has the focus takes no new rectangle, so the moved and
    // resized panel still gives 100 × 20 at (10, 20).
    token->SetFocused(panel.get());
    EXPECT_EQ(token->GetFrame().GetSize(), (Ui::Pixels{100, 20})) << "the focus it has changes nothing";
    EXPECT_EQ(token->GetFrame().GetPosition(), (Ui::Pixels{10, 20}));

    // Update follows the widget to its new position (30, 40) but keeps the size taken at focusing;
    // the frame's z of 6 is one below the panel's 7.
    token->Update();
    EXPECT_TRUE(token->GetFrame().IsShown());
    EXPECT_EQ(token->GetFrame().GetPosition(), (Ui::Pixels{30, 40}));
    EXPECT_EQ(token->GetFrame().GetSize(), (Ui::Pixels{100, 20})) << "the size stays the one taken at focusing";
    EXPECT_EQ(token->GetFrame().GetZ(), 6);

    // A null widget clears the panel's focus and hides the frame at once, without waiting for
    // Update.
    token->SetFocused(nullptr);
    EXPECT_FALSE(panel->HasFocus());
    EXPECT_FALSE(token->GetFrame().IsShown());
}

TEST_F(FocusTokenTest, MovingTheFocusTellsTheLoserBeforeTheWinnerAndKeepsTextInputOn)
{
    const boost::intrusive_ptr<Ui::FocusToken> token(new Ui::FocusToken());
    const auto first = EditBox("First");
    const auto second = EditBox("Second");
    Listen(*first);
    Listen(*second);

    token->SetFocused(first.get());
    token->SetFocused(second.get());
    // The loser's lost event comes before the winner's gained one, and text input stays active
    // across a hand-over between two edit boxes.
    EXPECT_THAT(m_events, ElementsAre("First gained", "First lost", "Second gained"));
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_FALSE(first->HasFocus());
    EXPECT_TRUE(second->HasFocus());
}

TEST_F(FocusTokenTest, AHiddenWidgetLosesTheFocusAtTheNextUpdate)
{
    const boost::intrusive_ptr<Ui::FocusToken> token(new Ui::FocusToken());
    const auto panel = ShownPanel();
    token->SetFocused(panel.get());
    token->Update();

    // Hiding alone does not drop the focus; the next Update finds the widget hidden and clears
    // both the focus and the frame.
    panel->Hide();
    token->Update();
    EXPECT_EQ(token->GetFocused(), nullptr);
    EXPECT_FALSE(panel->HasFocus());
    EXPECT_FALSE(token->GetFrame().IsShown());
}

TEST_F(FocusTokenTest, AFocusedBoxItsWindowRemovedAndReleasedLosesTheFocusAtTheNextUpdate)
{
    const boost::intrusive_ptr<Ui::FocusToken> token(new Ui::FocusToken());
    const auto window = Ui::MakeTitledWindow({"Dialog", {14, 16}, {0, 0}, L"Dialog", 0, 0});
    auto box = EditBox("Dialog/Name");
    const std::uint64_t id = box->GetId();
    Listen(*box);
    window->AddContent(box);
    window->Show();
    token->SetFocused(box.get());
    // Dropping the test's own pointer leaves the window and the token holding the box.
    box.reset();

    window->RemoveContent(id);
    Ui::WidgetVisitor nothing;
    Ui::VisitTree(*window, nothing);
    // Removing the box and walking the window's tree still leave the token's reference, so the box
    // lives on until the next Update.
    EXPECT_FALSE(m_links.back()->IsNull()) << "the token still holds the box";

    // Update drops the removed box: it hears of the loss, is released with the token's last
    // reference, and text input is turned off.
    token->Update();
    EXPECT_EQ(token->GetFocused(), nullptr);
    EXPECT_THAT(m_events, ElementsAre("Dialog/Name gained", "Dialog/Name lost"));
    EXPECT_TRUE(m_links.back()->IsNull()) << "released with the focus";
    EXPECT_FALSE(SDL_IsTextInputActive());
}
} // namespace
