// What a handler of an edit box's focus-lost event may do while the window manager moves the focus
// on: show a message (the usual check of an empty name), move the focus itself, close the window.
#include "EditBox.h"
#include "WindowServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
class FocusLoss : public UiTest::WithWindowManager
{
protected:
    // A form of two edit boxes, Name at (20, 50) and Other at (20, 100), each 128 × 32 pixels; the
    // handler runs whenever Name loses the focus.
    void ShowForm(std::function<void()> onNameLost)
    {
        m_form = TitledWindow("Form", {0, 0});
        m_boxes.clear();
        m_links.clear();
        m_events.clear();
        for (const auto& [name, y] : {std::pair{"Name", 50}, std::pair{"Other", 100}})
        {
            auto box = Ui::MakeEditBox({name, {8, 2}, 20, Ui::AnyTextInput, 0});
            box->SetPosition({20, static_cast<unsigned short>(y)});
            Listen(*box, name == std::string("Name") ? onNameLost : nullptr);
            m_form->AddContent(box);
            m_boxes.push_back(box);
        }
        m_form->Show();
        Windows().Show(m_form, 0);
    }

    void Listen(Ui::IEditBox& box, std::function<void()> onLost)
    {
        const std::string name = box.GetName();
        m_links.push_back(box.OnFocusGained());
        m_links.back()->SetCallback([this, name](std::uint64_t) { m_events.push_back(name + " gained"); });
        m_links.push_back(box.OnFocusLost());
        m_links.back()->SetCallback([this, name, onLost](std::uint64_t) {
            m_events.push_back(name + " lost");
            if (onLost)
            {
                onLost();
            }
        });
    }

    boost::intrusive_ptr<Ui::ITitledWindow> m_form;
    std::vector<boost::intrusive_ptr<Ui::IEditBox>> m_boxes;
    std::vector<std::string> m_events;
    std::vector<boost::intrusive_ptr<Ui::IUiLink>> m_links;
};

// The token forgets the box before it tells it, so each of these comes back to a token that no
// longer names the box: the loss is told once, and the click goes on to focus what it hit.
TEST_F(FocusLoss, AHandlerMayMoveTheFocusOnOrCloseTheWindowAndHearsOfTheLossOnce)
{
    const auto showMessage = [this] {
        const auto message = TitledWindow("Message", {0, 0});
        message->AddContent(MakeButton("Message/OK", Ui::ButtonKind::Confirm));
        message->AddContent(MakeButton("Message/Cancel", Ui::ButtonKind::Cancel));
        Windows().SetFrameFunction([this, id = message->GetId()] {
            Windows().Close(id);
            return true;
        });
        Windows().ShowModal(message, 0);
    };
    const struct
    {
        const char* what;
        std::function<void()> onNameLost;
        std::vector<std::string> events;
    } handlers[] = {
        {"shows a message", showMessage, {"Name gained", "Name lost", "Other gained"}},
        {"moves the focus", [this] { Windows().FocusWindowAt({700, 500}); },
         {"Name gained", "Name lost", "Other gained"}},
        {"closes the window", [this] { Windows().Close(m_form->GetId()); }, {"Name gained", "Name lost"}},
    };
    for (const auto& handler : handlers)
    {
        SCOPED_TRACE(handler.what);
        ShowForm(handler.onNameLost);
        ClickAt(25, 55);

        ClickAt(25, 105);

        EXPECT_EQ(m_events, handler.events);
        const bool formOpen = Windows().HasWindow(m_form->GetId());
        EXPECT_EQ(Windows().GetFocusToken().GetFocused(), formOpen ? m_boxes[1].get() : nullptr);
        EXPECT_FALSE(m_boxes[0]->HasFocus());
        EXPECT_EQ(m_boxes[1]->HasFocus(), formOpen);
        Windows().Close(m_form->GetId());
    }
}
} // namespace
