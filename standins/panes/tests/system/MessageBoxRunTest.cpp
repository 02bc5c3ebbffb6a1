// The question and the notice as a user answers them in the program: their buttons, the words
// beside them, Return and Escape, the title bar's close button, and a notice shown from a button
// of another modal dialog.
#include "DialogWidgets.h"
#include "PanesStage.h"

#include <testsupport/PictureChecks.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Answer = UiWindows::IMessageBox::Answer;

// The colour the notice's title bar must show, checked within a tolerance of 2 at 300 pixels right
// of and 4 pixels below the notice's position.
constexpr Tools::Color Bar{60, 120, 180, 255}; // "Ui/BaseColor"

class MessageBoxRun : public PanesStage
{
protected:
    // Makes a named button of the given kind and icon through the stage's widget factory; the
    // caller adds it to a window and places it.
    static boost::intrusive_ptr<Ui::IButton> Button(const std::string& name, Ui::ButtonKind kind, Tools::IconId icon)
    {
        return Factory().CreateButton({name, {2, 2}, icon, icon, kind, 0, Window::Key::Other, {}}, {});
    }
};

// One way of answering the question: how names the case in failure messages, answer scripts the
// user's input, and expected is what both ShowModal and the answer callback must report.
struct AnswerCase
{
    const char* how;
    std::function<void()> answer;
    Answer expected;
};

// Each case scripts its input before the box exists; the script plays out once ShowModal's loop
// runs.
TEST_F(MessageBoxRun, AQuestionAnswersYesForConfirmNoForCancelAndNotAnsweredForItsCloseButton)
{
    const std::vector<AnswerCase> cases{
        {"Yes", [this] { Click("Question/Yes"); }, UiWindows::IMessageBox::Yes},
        {"No", [this] { Click("Question/No"); }, UiWindows::IMessageBox::No},
        {"the word Yes", [this] { Click("Question/Yes/Caption"); }, UiWindows::IMessageBox::Yes},
        {"Return", [this] { Key(SDLK_RETURN); }, UiWindows::IMessageBox::Yes},
        {"Escape", [this] { Key(SDLK_ESCAPE); }, UiWindows::IMessageBox::No},
        {"the close button", [this] { Click("Question/TitleBar/CloseButton"); }, UiWindows::IMessageBox::NotAnswered},
    };
    for (const AnswerCase& example : cases)
    {
        std::vector<Answer> heard;
        example.answer();
        const auto question =
            Panes().CreateMessageBox(UiWindows::Question, L"Model Tower has been modified. Do you want to save?",
                                     [&heard](Answer answer) { heard.push_back(answer); });
        // Per case, this checks ShowModal's return, the callback's single report and the box's
        // removal from the window registry.
        EXPECT_EQ(question->ShowModal(), example.expected) << example.how;
        EXPECT_EQ(heard, std::vector<Answer>{example.expected}) << example.how;
        EXPECT_EQ(PanesTest::RegisteredWindow(Windows(), "Question"), nullptr) << example.how;
    }

    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(MessageBoxRun, ANoticeFromAnotherDialogsButtonRunsInFrontOfItsLoopUntilItIsDismissed)
{
    // What the test holds goes before the services do.
    {
        // A dialog of the editor's kind, shown modally, whose button makes the notice.
        const auto outer = Factory().CreateTitledWindow({"Outer", {28, 16}, {0, 0}, L"Outer", 0, 0});
        // Make opens the notice from inside the outer dialog's loop, Count shows that this loop
        // still takes clicks afterwards, and OK closes the outer dialog.
        const auto make = Button("Outer/Make", Ui::ButtonKind::Push, Tools::IconId::CheckBoxUp);
        const auto count = Button("Outer/Count", Ui::ButtonKind::Push, Tools::IconId::CheckBoxUp);
        const auto ok = Button("Outer/OK", Ui::ButtonKind::Confirm, Tools::IconId::OkButtonUp);
        const auto cancel = Button("Outer/Cancel", Ui::ButtonKind::Cancel, Tools::IconId::CancelButtonUp);
        for (const auto& [button, x] :
             {std::pair{make, 16}, std::pair{count, 64}, std::pair{ok, 320}, std::pair{cancel, 384}})
        {
            outer->AddContent(button);
            button->SetPosition({static_cast<unsigned short>(x), 250});
        }

        std::vector<Answer> heard;
        // Starts as No, so a final Yes proves that the notice's ShowModal returned the OK answer.
        Answer handleGave = UiWindows::IMessageBox::No;
        // Set after CreateMessageBox returns inside the callback and before the notice's ShowModal
        // runs, so it shows that the creation call came back.
        bool returned = false;
        const auto makeLink = make->OnPressed();
        makeLink->SetCallback([&](std::uint64_t) {
            const auto notice = Panes().CreateMessageBox(UiWindows::Notice, L"Model must have a name.",
                                                         [&heard](Answer answer) { heard.push_back(answer); });
            returned = true;
            handleGave = notice->ShowModal();
        });
        int counted = 0;
        const auto countLink = count->OnPressed();
        countLink->SetCallback([&counted](std::uint64_t) { ++counted; });
        const auto okLink = ok->OnPressed();
        // OK closes the outer window by id; the later HasWindow check expects it to be gone.
        okLink->SetCallback([&](std::uint64_t) { Windows().Close(outer->GetId()); });

        // Filled inside Observe while the notice is up, because by the time ShowModal returns the
        // notice is closed.
        struct Shown
        {
            std::string active;
            bool inFront = false;
            std::vector<std::wstring> texts;
            boost::intrusive_ptr<Tools::IPixelArray> picture;
            Ui::Pixels at;
        } shown;
        Click("Outer/Make");
        Observe([&] {
            Ui::IWidget* notice = Windows().GetActiveWindow();
            shown.active = notice->GetName();
            // A lower Z than the outer window's is taken as being in front of it.
            shown.inFront = notice->GetZ() < outer->GetZ();
            shown.texts = PanesTest::ShownTexts(*notice);
            // A reference dynamic_cast throws std::bad_cast if the active window is not
            // rectangular.
            shown.at = dynamic_cast<Ui::IRectangular&>(*notice).GetPosition();
            shown.picture = InterfacePicture("notice_in_front");
        });
        Click("Notice/OK");
        // The outer dialog takes clicks again, and its loop goes on until its own OK.
        Click("Outer/Count");
        Click("Outer/OK");
        // The whole script above plays out in this one call: Make opens the notice in a nested
        // loop, the observation runs, and Notice/OK ends that loop so the make callback returns.
        // Then Count and OK act on the outer dialog.
        Windows().ShowModal(outer, 0);

        EXPECT_EQ(shown.active, "Notice");
        EXPECT_TRUE(shown.inFront);
        EXPECT_THAT(shown.texts, testing::Contains(L"Model must have a name."));
        ASSERT_NE(shown.picture, nullptr);
        EXPECT_TRUE(::Test::NearColor(shown.picture->GetPixel(static_cast<unsigned short>(shown.at.m_x + 300),
                                                              static_cast<unsigned short>(shown.at.m_y + 4)),
                                      Bar, 2));
        EXPECT_TRUE(returned);
        // The notice's OK reports Yes once, through both the callback and ShowModal. Count's
        // single press shows that the outer dialog handled clicks after the notice closed.
        EXPECT_EQ(heard, std::vector<Answer>{UiWindows::IMessageBox::Yes});
        EXPECT_EQ(handleGave, UiWindows::IMessageBox::Yes);
        EXPECT_EQ(counted, 1);
        EXPECT_FALSE(Windows().HasWindow(outer->GetId()));

        // With no loop running, Escape dismisses it.
        Key(SDLK_ESCAPE);
        const auto alone = Panes().CreateMessageBox(UiWindows::Notice, L"Alone.",
                                                    [&heard](Answer answer) { heard.push_back(answer); });
        // Checked right after CreateMessageBox and before ShowModal; it expects the Escape
        // scripted first to have reached the callback by then.
        EXPECT_EQ(heard.back(), UiWindows::IMessageBox::No);
        EXPECT_EQ(alone->ShowModal(), UiWindows::IMessageBox::Yes);
        // After both dialogs have closed, no window stays registered.
        EXPECT_TRUE(Windows().GetWindows().empty());
    }

    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
