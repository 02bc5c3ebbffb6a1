/*
 * Tests FakeUiWindowFactory. ShowModal on file dialogs and questions takes values from the
 * fileResults and answers queues in order. Once those queues are empty, a file dialog gives
 * nothing and a question gives No. Each creation is recorded in fileDialogs or messageBoxes along
 * with what it was given and whether it was shown.
 */
#include <testsupport/FakeUiWindowFactory.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
using Answer = UiWindows::IMessageBox::Answer;

TEST(FakeUiWindowFactory, AnswersFromItsQueuesInOrderAndThenAsACancellingUser)
{
    ::Test::Registered<UiWindows::SUiWindowFactory, ::Test::FakeUiWindowFactory> windows;
    // The factory is reached through the singleton, so it is the registered fake that windows also
    // points to.
    auto& factory = *Vyko::Singleton<UiWindows::SUiWindowFactory>::Instance();
    // The nullopt entry plays a cancelled dialog, for which the callback is not called.
    windows->fileResults = {Vyko::SharedPath::NewWrapped("/m/a.lum_brk"), std::nullopt};
    windows->answers = {UiWindows::IMessageBox::Yes, UiWindows::IMessageBox::NotAnswered};

    std::vector<std::string> chosen;
    const auto remember = [&chosen](const Vyko::SharedPath& path) { chosen.push_back(path.String()); };
    const auto first = factory.CreateFileDialog(UiWindows::OpenDialog, {}, {}, remember)->ShowModal();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->String(), "/m/a.lum_brk");
    EXPECT_FALSE(factory.CreateFileDialog(UiWindows::OpenDialog, {}, {}, remember)->ShowModal());
    // Both queued results are used up, so this dialog gives nothing as well; an empty callback is
    // accepted.
    EXPECT_FALSE(factory.CreateFileDialog(UiWindows::SaveDialog, {}, {}, {})->ShowModal());
    EXPECT_EQ(chosen, std::vector<std::string>{"/m/a.lum_brk"});

    std::vector<Answer> heard;
    const auto hear = [&heard](Answer answer) { heard.push_back(answer); };
    // The first question takes Yes from the answers queue.
    EXPECT_EQ(factory.CreateMessageBox(UiWindows::Question, L"1", hear)->ShowModal(), UiWindows::IMessageBox::Yes);
    // A notice takes no answer from the queue.
    EXPECT_EQ(factory.CreateMessageBox(UiWindows::Notice, L"2", hear)->ShowModal(), UiWindows::IMessageBox::Yes);
    const auto question = factory.CreateMessageBox(UiWindows::Question, L"3", hear);
    EXPECT_EQ(question->ShowModal(), UiWindows::IMessageBox::NotAnswered);
    // A box runs once.
    EXPECT_EQ(question->ShowModal(), UiWindows::IMessageBox::NotAnswered);
    // The answers queue is empty now, so this question gives No, the cancelling user's answer.
    EXPECT_EQ(factory.CreateMessageBox(UiWindows::Question, L"4", {})->ShowModal(), UiWindows::IMessageBox::No);
    // The notice's Yes is heard, the repeated ShowModal of box 3 adds no second entry, and box 4
    // had no callback.
    EXPECT_EQ(heard, (std::vector<Answer>{UiWindows::IMessageBox::Yes, UiWindows::IMessageBox::Yes,
                                          UiWindows::IMessageBox::NotAnswered}));
}

TEST(FakeUiWindowFactory, RecordsEveryCallWithWhatItWasGiven)
{
    ::Test::FakeUiWindowFactory factory;
    const auto models = Vyko::SharedPath::NewWrapped("content/models");
    const std::vector<std::string> extensions{".lum_brk", ".lum_vxl"};

    // The dialog is kept so that it can be shown after the record has been checked.
    const auto dialog = factory.CreateFileDialog(UiWindows::OpenDialog, models, extensions, {});
    factory.CreateMessageBox(UiWindows::Notice, L"Model must have a name.", {});
    factory.CreateMessageBox(UiWindows::Question, L"Save?", {});

    ASSERT_EQ(factory.fileDialogs.size(), 1u);
    EXPECT_EQ(factory.fileDialogs[0].mode, UiWindows::OpenDialog);
    EXPECT_EQ(factory.fileDialogs[0].start.String(), "content/models");
    EXPECT_EQ(factory.fileDialogs[0].extensions, extensions);
    // shown stays false until ShowModal runs.
    EXPECT_FALSE(factory.fileDialogs[0].shown);
    dialog->ShowModal();
    EXPECT_TRUE(factory.fileDialogs[0].shown);

    ASSERT_EQ(factory.messageBoxes.size(), 2u);
    EXPECT_EQ(factory.messageBoxes[0].kind, UiWindows::Notice);
    EXPECT_EQ(factory.messageBoxes[0].text, L"Model must have a name.");
    // A notice shows itself when it is made; a question waits for its ShowModal.
    EXPECT_TRUE(factory.messageBoxes[0].shown);
    EXPECT_EQ(factory.messageBoxes[1].kind, UiWindows::Question);
    EXPECT_EQ(factory.messageBoxes[1].text, L"Save?");
    EXPECT_FALSE(factory.messageBoxes[1].shown);
}
} // namespace
