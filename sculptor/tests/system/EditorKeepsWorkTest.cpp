// An edited model is never lost without the user saying so: a save that fails, a question left
// without an answer, the window's close button, a file the document does not own, names that are
// not ASCII, an end that nobody can answer (an error on its way out, a window another program
// destroyed, a stroke that fails to end, a frame that fails at shut-down), and the Light switch's
// change of every brick. Flows that live in a dialog run through the panes stand-in's own windows;
// the recording fake answers where answers must be scripted. One test case per scenario.
#include "DialogWidgets.h"
#include "EditorStage.h"
#include "host/BrokenPipes.h"
#include "host/Termination.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <common/ContentPaths.h>
#include <flourish/EffectKind.h>
#include <masonry/ModelFile.h>
#include <portal/Window.h>
#include <testsupport/WindowFaults.h>
#include <toolbelt/Singleton.h>
#include <trellis/WindowManager.h>

#include <gmock/gmock.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace EditorTest
{
namespace
{
namespace fs = std::filesystem;
namespace Entry = Editor::MainMenuEntry;
using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Answer = UiWindows::IMessageBox::Answer;

const std::string TitlePrefix = "Hewmark. Version: 905 - ";
const std::string AutosaveFolder = "content/models/autosave";

std::string ReadBytes(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

boost::intrusive_ptr<Model::IModel> ReadModel(const std::string& path)
{
    std::string failure;
    auto model = Vyko::Singleton<Brick::SModelFile>::Instance()->TryRead(PathOf(path), failure);
    EXPECT_NE(model, nullptr) << path << ": " << failure;
    return model;
}

std::vector<Model::IBrick::Position> Positions(Model::IModel& model)
{
    std::vector<Model::IBrick::Position> positions;
    for (const auto& brick : model.Bricks())
    {
        positions.push_back(brick->GetPosition());
    }
    return positions;
}

// The active window's texts, the lines of a wrapped text joined again.
std::wstring ShownText()
{
    std::wstring joined;
    for (const std::wstring& line : PanesTest::ShownTexts(*Vyko::Singleton<Ui::SWindowManager>::Instance()->GetActiveWindow()))
    {
        joined += (joined.empty() ? L"" : L" ") + line;
    }
    return joined;
}

std::wstring TypedFileName()
{
    auto* dialog = Vyko::Singleton<Ui::SWindowManager>::Instance()->GetActiveWindow();
    auto* box = dialog == nullptr ? nullptr : PanesTest::FindAs<Ui::IEditBox>(*dialog, "FileDialog/FileName");
    return box == nullptr ? L"(no file dialog)" : box->GetText();
}

class EditorKeepsWork : public EditorStage
{
protected:
    explicit EditorKeepsWork(Dialogs dialogs = Dialogs::Fake) : EditorStage(dialogs) {}

    // A new model with two cubes, not saved.
    void EditTower()
    {
        NewModel("Tower", 10, 4, 6);
        PlaceCube(1, 0, 1);
        PlaceCube(3, 2, 4);
    }

    // Whether the bricks are the two cubes of EditTower.
    static testing::AssertionResult TheEditedCubes(const std::vector<Model::IBrick::Position>& positions)
    {
        const testing::Matcher<std::vector<Model::IBrick::Position>> edited =
            UnorderedElementsAre(Model::IBrick::Position{1, 0, 1}, Model::IBrick::Position{3, 2, 4});
        if (edited.Matches(positions))
        {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << positions.size() << " bricks, not the two edited cubes";
    }

    // The one copy the end of the program kept, with the warning that says where; its bricks'
    // positions.
    std::vector<Model::IBrick::Position> KeptCopy()
    {
        const std::string copy = OnlyCopy();
        if (copy.empty())
        {
            return {};
        }
        EXPECT_THAT(Log().Warnings(), Contains("Unsaved changes of model Tower were kept in " + copy + "."));
        return PositionsIn(copy);
    }

    // Ends the run by the connection to the X server lost: a forked child of the test meets it,
    // with the program as it stands, and ends where the program ends, through the host's handler,
    // its log echoed for the check; the test's own process, whose connection goes on, then ends
    // the run by a close request.
    void LoseTheConnection(::Test::FirstOnLostConnection first, bool copyKept)
    {
        Then([this, first, copyKept] {
            void* display = Renderer().GetWindow()->GetNativeHandle();
            const fs::path configuration = fs::path(Common::Paths::ConfigFolder) / Common::Paths::ConfigFileName;
            fs::remove(configuration);
            const std::string logged = copyKept ? "ERROR: \\(KOV\\) Lost the connection to the window system.*"
                                                  "WARNING: Unsaved changes of model Tower were kept in "
                                                : "ERROR: \\(KOV\\) Lost the connection to the window system";
            EXPECT_EXIT(
                {
                    Log().SetEcho(true);
                    ::Test::LoseSharedConnection(display, first);
                    ::Test::AwaitAnswers(display);
                },
                testing::ExitedWithCode(255), logged);
            EXPECT_TRUE(fs::exists(configuration)) << "the configuration was not written";
            if (copyKept)
            {
                const std::string copy = OnlyCopy();
                EXPECT_TRUE(!copy.empty() && TheEditedCubes(PositionsIn(copy)));
                // The test's own end keeps a copy of its own.
                fs::remove(copy);
            }
            else
            {
                EXPECT_THAT(FilesIn(AutosaveFolder), IsEmpty()) << "kept as the connection was lost";
            }
        });
        CloseWindow();
    }

private:
    static std::string OnlyCopy()
    {
        const auto copies = FilesIn(AutosaveFolder);
        if (copies.size() != 1)
        {
            ADD_FAILURE() << copies.size() << " copies kept";
            return {};
        }
        return AutosaveFolder + "/" + copies.front();
    }

    static std::vector<Model::IBrick::Position> PositionsIn(const std::string& path)
    {
        const auto model = ReadModel(path);
        return model ? Positions(*model) : std::vector<Model::IBrick::Position>{};
    }
};

class EditorFailedSave : public EditorKeepsWork
{
};

// A yes whose save failed went on as if the model were saved: New and Open dropped it, and the
// end of the program lost it, with nothing said to the user.
TEST_F(EditorFailedSave, StopsNewAndOpenWithANoticeAndAtExitLeavesTheKeptCopy)
{
    NewModel("Tower", 10, 4, 6);
    auto& dialogs = FakeDialogs();
    PlaceCube(1, 0, 1);
    // The option takes its key only once the menu shows the change.
    RunUntilOptionIs(Entry::Save, Editor::ButtonState::Raised);
    Key(SDLK_s, {Window::Mode::LeftControl});
    RunScript();
    ASSERT_TRUE(fs::is_regular_file("content/models/Tower.lum_brk"));
    // The model's own file turned into a folder: every save of it fails, for every user.
    fs::remove("content/models/Tower.lum_brk");
    fs::create_directory("content/models/Tower.lum_brk");
    PlaceCube(2, 0, 2);
    const Editor::Document* document = TheEditor().GetDocument();

    for (const std::int32_t entry : {Entry::NewModel, Entry::OpenModel})
    {
        const std::size_t asked = dialogs.messageBoxes.size();
        dialogs.answers.push_back(Answer::Yes);
        bool newModelDialog = true;
        ClickOption(entry);
        Observe([&newModelDialog] { newModelDialog = CloseIfShown("NewModelDialog"); });
        RunScript();

        ASSERT_EQ(dialogs.messageBoxes.size(), asked + 2) << entry;
        EXPECT_EQ(dialogs.messageBoxes[asked].kind, UiWindows::Question) << entry;
        EXPECT_EQ(dialogs.messageBoxes[asked + 1].kind, UiWindows::Notice) << entry;
        EXPECT_EQ(dialogs.messageBoxes[asked + 1].text, L"Failed to save model file content/models/Tower.lum_brk.") << entry;
        EXPECT_FALSE(newModelDialog) << entry;
        EXPECT_THAT(dialogs.fileDialogs, IsEmpty()) << entry;
        ASSERT_EQ(TheEditor().GetDocument(), document) << entry;
        EXPECT_TRUE(document->IsChanged()) << entry;
        EXPECT_EQ(TheModel()->Bricks().size(), 2u) << entry;
    }

    const std::size_t asked = dialogs.messageBoxes.size();
    dialogs.answers.push_back(Answer::Yes);
    ClickOption(Entry::Exit);
    EXPECT_TRUE(RunUntilQuit());
    ASSERT_EQ(dialogs.messageBoxes.size(), asked + 2);
    EXPECT_EQ(dialogs.messageBoxes[asked + 1].text, L"Failed to save model file content/models/Tower.lum_brk.");
    EXPECT_THAT(KeptCopy(), UnorderedElementsAre(Model::IBrick::Position{1, 0, 1}, Model::IBrick::Position{2, 0, 2}));
    ShutDown();
}

class EditorUnansweredQuestion : public EditorKeepsWork
{
protected:
    EditorUnansweredQuestion() : EditorKeepsWork(Dialogs::Real) {}
};

// The question answered "not answered" when the loop ended; New went on, its own dialog gave no
// model because the loop had ended, and the end of the program found no document to keep.
TEST_F(EditorUnansweredQuestion, ClosingTheWindowWhileNewAsksKeepsTheModelAsTheShutDownCopy)
{
    EditTower();
    bool asked = false;
    ClickOption(Entry::NewModel);
    Observe([&asked] { asked = FindShownWidget("Question") != nullptr; });
    CloseWindow();
    EXPECT_TRUE(RunUntilQuit());
    EXPECT_TRUE(asked);
    // As the host ends: the question again, after the loop.
    TheEditor().Deactivate();

    EXPECT_TRUE(TheEditedCubes(KeptCopy()));
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

// Closed by its close button, the question once let New go on to its dialog, whose Cancel left
// the editor without a model and nothing on disk holding the changes.
TEST_F(EditorUnansweredQuestion, ClosingTheQuestionByItsCloseButtonStopsNewAndOpen)
{
    EditTower();
    const Editor::Document* document = TheEditor().GetDocument();

    for (const std::int32_t entry : {Entry::NewModel, Entry::OpenModel})
    {
        bool followed = true;
        ClickOption(entry);
        Click("Question/TitleBar/CloseButton");
        Observe([&followed] { followed = CloseIfShown("NewModelDialog") || CloseIfShown("FileDialog"); });
        RunScript();

        EXPECT_FALSE(followed) << entry;
        ASSERT_EQ(TheEditor().GetDocument(), document) << entry;
        EXPECT_TRUE(document->IsChanged()) << entry;
        EXPECT_TRUE(TheEditedCubes(Positions(*TheModel()))) << entry;
    }

    // The question at the end, answered no.
    Click("Question/No");
    ShutDown();
    EXPECT_THAT(FilesIn(AutosaveFolder), IsEmpty());
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

// How the lost connection is met first.
struct LostConnection
{
    const char* label;
    ::Test::FirstOnLostConnection first;
};

void PrintTo(const LostConnection& lost, std::ostream* stream)
{
    *stream << lost.label;
}

class EditorExitQuestionAndLostConnection : public EditorKeepsWork, public testing::WithParamInterface<LostConnection>
{
protected:
    EditorExitQuestionAndLostConnection() : EditorKeepsWork(Dialogs::Real) {}
};

// The connection lost while Exit's question was shown: when a write met it before a read did,
// SIGPIPE ended the program at once, with no log, no configuration and the edited model lost.
TEST_P(EditorExitQuestionAndLostConnection, EndsTheRunWithTheChangesKeptHoweverItIsMetFirst)
{
    EditTower();
    // As the program's main does.
    Core::IgnoreBrokenPipes();
    bool asked = false;
    ClickOption(Entry::Exit);
    Observe([&asked] { asked = FindShownWidget("Question") != nullptr; });
    LoseTheConnection(GetParam().first, true);

    EXPECT_TRUE(RunUntilQuit());
    EXPECT_TRUE(asked);
    ShutDown();
}

INSTANTIATE_TEST_SUITE_P(Ends, EditorExitQuestionAndLostConnection,
                         testing::Values(LostConnection{"MetByAWait", ::Test::FirstOnLostConnection::Wait},
                                         LostConnection{"MetByAWrite", ::Test::FirstOnLostConnection::Write}),
                         [](const testing::TestParamInfo<LostConnection>& info) { return info.param.label; });

// What ends the run while the dialog after the question is shown.
enum class RunEnd
{
    // The window's close request, which ends the editor at once inside a modal loop.
    CloseRequest,
    // SIGTERM, raised in the process.
    Signal,
    DestroyedWindow,
    // The connection to the X server closed, met first by a wait for the server or by a write
    // (LoseTheConnection).
    LostConnectionMetByAWait,
    LostConnectionMetByAWrite,
    // An error escaping a frame.
    FailingFrame,
    // New's dialog fails before it is shown, a setting it reads unreadable: New never happened,
    // and that error ends the run.
    DialogFails,
};

// What the user does in the dialog after the question before the end.
enum class InTheDialog
{
    Nothing,
    // Its Cancel: nothing was replaced, and the changes are the user's again.
    Cancel,
};

// The menu option whose question is answered no, the dialog it goes on to, and how the run ends.
struct DeclinedBy
{
    const char* label;
    std::int32_t entry;
    const char* dialog;
    InTheDialog before;
    RunEnd end;
    bool copyKept;
};

void PrintTo(const DeclinedBy& declined, std::ostream* stream)
{
    *stream << declined.label;
}

// The host's: an application error (255) for a lost window or a bad setting, another error (254)
// for the frame's, 0 for the ends that are no error.
int ExitCodeAfter(RunEnd end)
{
    switch (end)
    {
    case RunEnd::DestroyedWindow:
    case RunEnd::DialogFails:
        return -1;
    case RunEnd::FailingFrame:
        return -2;
    default:
        return 0;
    }
}

class EditorDeclinedChanges : public EditorKeepsWork, public testing::WithParamInterface<DeclinedBy>
{
protected:
    EditorDeclinedChanges() : EditorKeepsWork(Dialogs::Real) {}

    // A step that ends the run as the row says, from where the script stands.
    void EndTheRun(RunEnd end, boost::intrusive_ptr<Common::IFrameReactor>& failing)
    {
        switch (end)
        {
        case RunEnd::CloseRequest:
            CloseWindow();
            break;
        case RunEnd::Signal:
            Then([] { std::raise(SIGTERM); });
            break;
        case RunEnd::DestroyedWindow:
            Then([] { ASSERT_TRUE(::Test::DestroyWindowOf(getpid())); });
            break;
        case RunEnd::LostConnectionMetByAWait:
            LoseTheConnection(::Test::FirstOnLostConnection::Wait, false);
            break;
        case RunEnd::LostConnectionMetByAWrite:
            LoseTheConnection(::Test::FirstOnLostConnection::Write, false);
            break;
        case RunEnd::FailingFrame:
            Then([&failing] {
                failing = Vyko::Singleton<Common::SFrameUtility>::Instance()->CreateReactor(0);
                failing->SetCallback([](std::uint64_t) { throw std::runtime_error("the frame failed"); });
            });
            break;
        case RunEnd::DialogFails:
            break;
        }
    }
};

// The run ended while New's or Open's dialog was shown after a No: a close request kept nothing,
// but a signal, a destroyed window or an error in a frame wrote the changes the user had just let
// go into the autosave folder, to be found there as lost work, since the No was forgotten as the
// dialog's loop unwound, before the host told the editor that the run was ending.
TEST_P(EditorDeclinedChanges, AreKeptByNoEndThatBeginsWhileTheDialogAfterTheQuestionIsShown)
{
    const DeclinedBy& declined = GetParam();
    EditTower();
    // As the program's main does.
    Core::IgnoreBrokenPipes();
    Core::CatchTerminationRequests();
    if (declined.end == RunEnd::DialogFails)
    {
        Config().Set("Editor/ModelSizeLimits", "{abc}");
    }
    boost::intrusive_ptr<Common::IFrameReactor> failing;
    bool shown = false;
    ClickOption(declined.entry);
    Click("Question/No");
    Observe([&shown] { shown = FindShownWidget(GetParam().dialog) != nullptr; });
    if (declined.before == InTheDialog::Cancel)
    {
        Click(std::string(declined.dialog) + "/Cancel");
    }
    EndTheRun(declined.end, failing);

    const int exitCode = RunGuarded([this] { RunUntilQuit(std::chrono::minutes(1)); });
    failing = nullptr;
    EndRun();

    EXPECT_EQ(exitCode, ExitCodeAfter(declined.end));
    EXPECT_EQ(shown, declined.end != RunEnd::DialogFails);
    if (declined.copyKept)
    {
        EXPECT_TRUE(TheEditedCubes(KeptCopy()));
    }
    else
    {
        EXPECT_THAT(FilesIn(AutosaveFolder), IsEmpty());
    }
    ShutDown();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EditorDeclinedChanges,
    testing::Values(
        DeclinedBy{"NewThenCloseRequest", Entry::NewModel, "NewModelDialog", InTheDialog::Nothing, RunEnd::CloseRequest,
                   false},
        DeclinedBy{"NewThenSignal", Entry::NewModel, "NewModelDialog", InTheDialog::Nothing, RunEnd::Signal, false},
        DeclinedBy{"NewThenDestroyedWindow", Entry::NewModel, "NewModelDialog", InTheDialog::Nothing,
                   RunEnd::DestroyedWindow, false},
        DeclinedBy{"NewThenLostConnectionMetByAWait", Entry::NewModel, "NewModelDialog", InTheDialog::Nothing,
                   RunEnd::LostConnectionMetByAWait, false},
        DeclinedBy{"NewThenLostConnectionMetByAWrite", Entry::NewModel, "NewModelDialog", InTheDialog::Nothing,
                   RunEnd::LostConnectionMetByAWrite, false},
        DeclinedBy{"NewThenFailingFrame", Entry::NewModel, "NewModelDialog", InTheDialog::Nothing, RunEnd::FailingFrame,
                   false},
        DeclinedBy{"OpenThenCloseRequest", Entry::OpenModel, "FileDialog", InTheDialog::Nothing, RunEnd::CloseRequest,
                   false},
        DeclinedBy{"OpenThenSignal", Entry::OpenModel, "FileDialog", InTheDialog::Nothing, RunEnd::Signal, false},
        DeclinedBy{"OpenThenDestroyedWindow", Entry::OpenModel, "FileDialog", InTheDialog::Nothing,
                   RunEnd::DestroyedWindow, false},
        DeclinedBy{"OpenThenLostConnectionMetByAWait", Entry::OpenModel, "FileDialog", InTheDialog::Nothing,
                   RunEnd::LostConnectionMetByAWait, false},
        DeclinedBy{"OpenThenLostConnectionMetByAWrite", Entry::OpenModel, "FileDialog", InTheDialog::Nothing,
                   RunEnd::LostConnectionMetByAWrite, false},
        DeclinedBy{"OpenThenFailingFrame", Entry::OpenModel, "FileDialog", InTheDialog::Nothing, RunEnd::FailingFrame,
                   false},
        // The controls: the changes are the user's again after Cancel, and New never happened when
        // its dialog failed before it was shown.
        DeclinedBy{"OpenCancelledThenSignal", Entry::OpenModel, "FileDialog", InTheDialog::Cancel, RunEnd::Signal, true},
        DeclinedBy{"NewFailingBeforeShown", Entry::NewModel, "NewModelDialog", InTheDialog::Nothing, RunEnd::DialogFails,
                   true}),
    [](const testing::TestParamInfo<DeclinedBy>& info) { return info.param.label; });

// How Open, its question answered no, comes to nothing: the model stays open with its changes.
enum class OpenComesToNothing
{
    Cancelled,
    NameOfNoFile,
    UnreadableFile,
};

// How the run then ends without an answer about the changes.
enum class EndWithoutAnswer
{
    // What the host does on a signal, a destroyed window or a lost X connection.
    AsOnASignal,
    ExitsQuestionClosedByItsTitleBar,
};

struct DeclinedOpen
{
    const char* label;
    OpenComesToNothing open;
    EndWithoutAnswer end;
};

void PrintTo(const DeclinedOpen& declined, std::ostream* stream)
{
    *stream << declined.label;
}

class EditorDeclinedOpenComingToNothing : public EditorKeepsWork, public testing::WithParamInterface<DeclinedOpen>
{
protected:
    EditorDeclinedOpenComingToNothing() : EditorKeepsWork(Dialogs::Real) {}
};

// The No held after Open had come to nothing, with the model still open, its changes unsaved and
// Save raised: every later end without an answer kept no copy of them, the README's promise
// notwithstanding.
TEST_P(EditorDeclinedOpenComingToNothing, LeavesTheChangesTheUsersToBeKeptByAnEndWithoutAnAnswer)
{
    EditTower();
    const Editor::Document* document = TheEditor().GetDocument();
    // Read whole, but with no cells along a side: nothing to open.
    Installation().WriteFile("content/models/Flat.lum_brk", "model version 1\nname \"flat\"\nversion 42\nsize {0,4,4}\nmodel_end\n");
    ClickOption(Entry::OpenModel);
    Click("Question/No");
    switch (GetParam().open)
    {
    case OpenComesToNothing::Cancelled:
        Click("FileDialog/Cancel");
        break;
    case OpenComesToNothing::NameOfNoFile:
        ReplaceField("FileDialog/FileName", "Nowhere.lum_brk", 20);
        Click("FileDialog/OK");
        break;
    case OpenComesToNothing::UnreadableFile:
        ReplaceField("FileDialog/FileName", "Flat.lum_brk", 20);
        Click("FileDialog/OK");
        Click("Notice/OK");
        break;
    }
    RunScript();
    ASSERT_EQ(TheEditor().GetDocument(), document);
    ASSERT_TRUE(document->IsChanged());

    switch (GetParam().end)
    {
    case EndWithoutAnswer::AsOnASignal:
        TheEditor().EndWithoutAnswer();
        break;
    case EndWithoutAnswer::ExitsQuestionClosedByItsTitleBar:
        ClickOption(Entry::Exit);
        Click("Question/TitleBar/CloseButton");
        EXPECT_TRUE(RunUntilQuit());
        break;
    }

    EXPECT_TRUE(TheEditedCubes(KeptCopy()));
    ShutDown();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EditorDeclinedOpenComingToNothing,
    testing::Values(
        DeclinedOpen{"CancelledThenSignal", OpenComesToNothing::Cancelled, EndWithoutAnswer::AsOnASignal},
        DeclinedOpen{"NameOfNoFileThenSignal", OpenComesToNothing::NameOfNoFile, EndWithoutAnswer::AsOnASignal},
        DeclinedOpen{"UnreadableFileThenSignal", OpenComesToNothing::UnreadableFile, EndWithoutAnswer::AsOnASignal},
        DeclinedOpen{"CancelledThenExit", OpenComesToNothing::Cancelled, EndWithoutAnswer::ExitsQuestionClosedByItsTitleBar},
        DeclinedOpen{"NameOfNoFileThenExit", OpenComesToNothing::NameOfNoFile, EndWithoutAnswer::ExitsQuestionClosedByItsTitleBar},
        DeclinedOpen{"UnreadableFileThenExit", OpenComesToNothing::UnreadableFile,
                     EndWithoutAnswer::ExitsQuestionClosedByItsTitleBar}),
    [](const testing::TestParamInfo<DeclinedOpen>& info) { return info.param.label; });

// How the question that closing the window asks is met, and what the end leaves on disk.
struct CloseAnswer
{
    const char* label;
    // The question's button that meets it; none: the window's close button once more.
    const char* button;
    bool saved;
    bool copyKept;
};

void PrintTo(const CloseAnswer& answer, std::ostream* stream)
{
    *stream << answer.label;
}

class EditorWindowClose : public EditorKeepsWork, public testing::WithParamInterface<CloseAnswer>
{
protected:
    EditorWindowClose() : EditorKeepsWork(Dialogs::Real) {}
};

// The window manager's close button ended the frame loop at once; the question the shut-down then
// asked ended with the loop before anybody saw it, and the changes went to the autosave folder
// only, the model's own file left as it was.
TEST_P(EditorWindowClose, AsksAboutUnsavedChangesAsExitDoesThenEnds)
{
    EditTower();
    bool asked = false;
    std::wstring question;
    CloseWindow();
    Observe([&] {
        asked = FindShownWidget("Question") != nullptr;
        question = ShownText();
    });
    if (GetParam().button != nullptr)
    {
        Click(GetParam().button);
    }
    else
    {
        CloseWindow();
    }

    EXPECT_TRUE(RunUntilQuit());
    EXPECT_TRUE(asked);
    EXPECT_THAT(question, testing::HasSubstr(L"Model Tower has been modified. Do you want to save?"));
    EXPECT_EQ(TheEditor().GetDocument(), nullptr) << "the editor ended before the loop, as Exit ends it";
    const std::string file = "content/models/Tower.lum_brk";
    ASSERT_EQ(fs::exists(file), GetParam().saved);
    if (GetParam().saved)
    {
        const auto saved = ReadModel(file);
        EXPECT_TRUE(saved && TheEditedCubes(Positions(*saved)));
    }
    if (GetParam().copyKept)
    {
        EXPECT_TRUE(TheEditedCubes(KeptCopy()));
    }
    else
    {
        EXPECT_THAT(FilesIn(AutosaveFolder), IsEmpty());
    }
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EditorWindowClose,
    testing::Values(CloseAnswer{"No", "Question/No", false, false}, CloseAnswer{"Yes", "Question/Yes", true, false},
                    CloseAnswer{"ClosedByItsTitleBar", "Question/TitleBar/CloseButton", false, true},
                    CloseAnswer{"WindowClosedAgain", nullptr, false, true}),
    [](const testing::TestParamInfo<CloseAnswer>& info) { return info.param.label; });

class EditorWindowCloseUnchanged : public EditorKeepsWork
{
};

// Nothing to ask about: the close ends the run at its next frame, the editor ended as Exit ends it.
TEST_F(EditorWindowCloseUnchanged, EndsAtOnceWithoutAQuestion)
{
    NewModel("Tower", 10, 4, 6);
    ASSERT_FALSE(TheEditor().GetDocument()->IsChanged());
    CloseWindow();

    EXPECT_TRUE(RunUntilQuit());
    EXPECT_THAT(FakeDialogs().messageBoxes, IsEmpty());
    EXPECT_EQ(TheEditor().GetDocument(), nullptr);
    ShutDown();
    EXPECT_THAT(FilesIn(AutosaveFolder), IsEmpty());
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorForeignFiles : public EditorKeepsWork
{
protected:
    EditorForeignFiles() : EditorKeepsWork(Dialogs::Real) {}
};

// A new model's first save wrote content/models/<name>.lum_brk over any file of that name, and
// every name without a Latin-1 letter is content/models/filename.lum_brk.
TEST_F(EditorForeignFiles, SaveNeverReplacesAFileTheDocumentDoesNotOwn)
{
    auto& blueprint = *Vyko::Singleton<Model::SBlueprint>::Instance();
    const auto other = blueprint.NewModel("Tower", {4, 4, 4});
    other->PlaceBrick({0, 0, 0}, blueprint.NewBrick(Model::BrickKind::Cube));
    other->PlaceBrick({1, 0, 0}, blueprint.NewBrick(Model::BrickKind::Cube));
    ASSERT_TRUE(Vyko::Singleton<Brick::SModelFile>::Instance()->Write(other, PathOf("content/models/Tower.lum_brk")));
    const std::string tower = ReadBytes("content/models/Tower.lum_brk");

    NewModel("Tower", 6, 6, 6);
    PlaceCube(1, 0, 1);
    std::wstring proposed;
    RunUntilOptionIs(Entry::Save, Editor::ButtonState::Raised);
    Key(SDLK_s, {Window::Mode::LeftControl});
    Observe([&proposed] { proposed = TypedFileName(); });
    Click("FileDialog/Cancel");
    RunScript();
    EXPECT_EQ(proposed, L"Tower.lum_brk");
    EXPECT_EQ(ReadBytes("content/models/Tower.lum_brk"), tower);
    EXPECT_TRUE(TheEditor().GetDocument()->IsChanged());

    // Named in Japanese: no Latin-1 letter is left of the name.
    ClickOption(Entry::NewModel);
    Click("Question/No");
    FillNewModelDialog("\xe6\x97\xa5\xe6\x9c\xac", 4, 4, 4);
    RunScript();
    ASSERT_NE(TheModel(), nullptr);
    ASSERT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/filename.lum_brk");
    PlaceCube(0, 0, 0);
    RunUntilOptionIs(Entry::Save, Editor::ButtonState::Raised);
    Key(SDLK_s, {Window::Mode::LeftControl});
    RunScript();
    ASSERT_TRUE(fs::is_regular_file("content/models/filename.lum_brk"));
    const std::string firstJapanese = ReadBytes("content/models/filename.lum_brk");

    // A second one: its save asks where rather than replacing the first one's file; saved as
    // another model's file, it asks first, and no writes nothing.
    ClickOption(Entry::NewModel);
    FillNewModelDialog("\xe6\x9d\xb1\xe4\xba\xac", 4, 4, 4);
    RunScript();
    PlaceCube(1, 1, 1);
    PlaceCube(2, 2, 2);
    std::wstring asked;
    RunUntilOptionIs(Entry::Save, Editor::ButtonState::Raised);
    Key(SDLK_s, {Window::Mode::LeftControl});
    Observe([&proposed] { proposed = TypedFileName(); });
    ReplaceField("FileDialog/FileName", "Tower", 20);
    Click("FileDialog/OK");
    Observe([&asked] { asked = ShownText(); });
    Click("Question/No");
    RunScript();
    EXPECT_EQ(proposed, L"filename.lum_brk");
    EXPECT_THAT(asked, testing::HasSubstr(L"File Tower.lum_brk already exists. Do you want to replace it?"));
    EXPECT_EQ(ReadBytes("content/models/filename.lum_brk"), firstJapanese);
    EXPECT_EQ(ReadBytes("content/models/Tower.lum_brk"), tower);
    EXPECT_TRUE(TheEditor().GetDocument()->IsChanged());
    EXPECT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/filename.lum_brk");

    // Yes replaces it, and the file is the document's from then on.
    ClickOption(Entry::SaveAs);
    ReplaceField("FileDialog/FileName", "Tower", 20);
    Click("FileDialog/OK");
    Click("Question/Yes");
    RunScript();
    EXPECT_FALSE(TheEditor().GetDocument()->IsChanged());
    EXPECT_EQ(WindowTitle(), TitlePrefix + "Tower.lum_brk");
    const auto replaced = ReadModel("content/models/Tower.lum_brk");
    ASSERT_NE(replaced, nullptr);
    EXPECT_THAT(Positions(*replaced), UnorderedElementsAre(Model::IBrick::Position{1, 1, 1}, Model::IBrick::Position{2, 2, 2}));

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorNonAsciiNames : public EditorKeepsWork
{
};

// The title's file name went through the C locale's conversion, which throws at the first
// character that is not ASCII: the file was written, then the program ended.
TEST_F(EditorNonAsciiNames, SaveAsAndOpenShowTheFileNameInTheTitleAndTheProgramGoesOn)
{
    NewModel("mod\xc3\xa8le", 6, 6, 6);
    EXPECT_EQ(TheModel()->GetName(), "mod\xe8le");
    EXPECT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/mod\xc3\xa8le.lum_brk");
    EXPECT_EQ(WindowTitle(), TitlePrefix + "mod\xc3\xa8le.lum_brk");
    auto& dialogs = FakeDialogs();
    // The file's name, and how the title shows it: a byte that is no UTF-8 as U+FFFD.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
        {"\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac"},
        {"x\xff", "x\xef\xbf\xbd"},
    };
    for (const auto& [name, shown] : names)
    {
        PlaceCube(1, 0, 1);
        dialogs.fileResults.push_back(PathOf("content/models/" + name));
        ClickOption(Entry::SaveAs);
        RunScript();
        EXPECT_TRUE(RunUntil([&dialogs] { return dialogs.fileResults.empty(); })) << shown;
        EXPECT_TRUE(fs::is_regular_file("content/models/" + name + ".lum_brk")) << shown;
        EXPECT_EQ(WindowTitle(), TitlePrefix + shown + ".lum_brk");
    }
    for (const auto& [name, shown] : names)
    {
        dialogs.fileResults.push_back(PathOf("content/models/" + name + ".lum_brk"));
        ClickOption(Entry::OpenModel);
        RunScript();
        EXPECT_TRUE(RunUntil([&dialogs] { return dialogs.fileResults.empty(); })) << shown;
        EXPECT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/" + name + ".lum_brk");
        EXPECT_EQ(WindowTitle(), TitlePrefix + shown + ".lum_brk");
    }
    RunRefreshes();
    ASSERT_NE(TheModel(), nullptr);

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorEndingOnAFailure : public EditorKeepsWork
{
};

// An error that ended the program asked the shut-down's question, which the user took for one about
// the action that had failed; after No the changes were gone, and the program ended anyway.
TEST_F(EditorEndingOnAFailure, AnErrorOnItsWayOutKeepsTheChangesWithoutAQuestion)
{
    EditTower();
    // Read once more as the dialog opens: a value gone bad since the start fails the dialog.
    Config().Set("Editor/ModelSizeLimits", "{abc}");
    ClickOption(Entry::ModelProperties);

    EXPECT_EQ(RunGuarded([this] { RunScript(); }), -1);

    EXPECT_THAT(FakeDialogs().messageBoxes, IsEmpty());
    EXPECT_TRUE(TheEditedCubes(KeptCopy()));
    EXPECT_THAT(Log().Errors(), Contains("(KOV) Failed to read configuration key: Editor/ModelSizeLimits."));
    ShutDown();
}

// The first request that met the window another program had destroyed ended the program through
// Xlib's default handler: no log, nothing kept.
TEST_F(EditorEndingOnAFailure, AWindowDestroyedByAnotherProgramEndsTheRunWithTheChangesKept)
{
    EditTower();
    ASSERT_TRUE(::Test::DestroyWindowOf(getpid()));

    // Whichever comes first ends the run: the window system's error, or the renderer's on the
    // window that is gone. The error comes at the latest once the program has read that its
    // window was unmapped, which a busy machine may take a while to get to.
    EXPECT_EQ(RunGuarded([this] { RunUntilQuit(std::chrono::minutes(1)); }), -1);

    EXPECT_THAT(FakeDialogs().messageBoxes, IsEmpty());
    EXPECT_TRUE(TheEditedCubes(KeptCopy()));
    ShutDown();
    EXPECT_THAT(Log().Errors(), Contains(testing::StartsWith("Window system error: BadWindow")));
}

// Keeping the changes files the stroke under way first; a stroke that failed to end (a device
// allocation, bad_alloc) took the copy with it.
TEST_F(EditorEndingOnAFailure, AStrokeThatFailsToEndStillLeavesTheKeptCopy)
{
    EditTower();
    TheEditor().GetCommandExecutor()->BeginStep([] { throw std::bad_alloc(); });

    TheEditor().EndWithoutAnswer();

    EXPECT_TRUE(TheEditedCubes(KeptCopy()));
    EXPECT_THAT(Log().Errors(), Contains(testing::HasSubstr("std::bad_alloc")));
    ShutDown();
}

class EditorLightSwitch : public EditorKeepsWork
{
};

// The switch gave the bricks the no-light effect, or took it off them, without changing the
// model: Save stayed disabled, Ctrl+S wrote nothing and New, Open and Exit asked nothing.
TEST_F(EditorLightSwitch, ASwitchThatChangesTheBricksIsAChangeThatSaveWritesAndTheQuestionAsksAbout)
{
    NewModel("Tower", 10, 4, 6);
    PlaceCube(1, 0, 1);
    auto& dialogs = FakeDialogs();
    const auto save = [this] {
        RunUntilOptionIs(Entry::Save, Editor::ButtonState::Raised);
        Key(SDLK_s, {Window::Mode::LeftControl});
        RunScript();
    };
    save();
    ClickOption(Entry::StudioWindow);
    Click("Studio/Light/CheckBox");
    RunScript();

    save();
    const auto unlit = ReadModel("content/models/Tower.lum_brk");
    ASSERT_NE(unlit, nullptr);
    ASSERT_EQ(unlit->Bricks().size(), 1u);
    EXPECT_EQ(unlit->Bricks().front()->GetEffect(Sfx::EffectKind::NoLight), 1);
    EXPECT_FALSE(TheEditor().GetDocument()->IsChanged());

    // Lit again: Open asks first. The file it opens holds the effect, which the switch takes off.
    Click("Studio/Light/CheckBox");
    dialogs.answers.push_back(Answer::No);
    dialogs.fileResults.push_back(PathOf("content/models/Tower.lum_brk"));
    ClickOption(Entry::OpenModel);
    RunScript();
    EXPECT_TRUE(RunUntil([&dialogs] { return dialogs.fileResults.empty(); }));
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].kind, UiWindows::Question);
    EXPECT_TRUE(TheEditor().GetDocument()->IsChanged());

    dialogs.answers.push_back(Answer::No);
    ClickOption(Entry::Exit);
    EXPECT_TRUE(RunUntilQuit());
    ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
    EXPECT_EQ(dialogs.messageBoxes[1].kind, UiWindows::Question);
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorFailingFrame : public EditorKeepsWork
{
protected:
    EditorFailingFrame() : EditorKeepsWork(Dialogs::Real) {}
};

// The host deactivates the editor while it unwinds an error; the question's modal loop ran a
// frame that failed again, and the step that keeps the copy never ran.
TEST_F(EditorFailingFrame, AQuestionThatCannotBeAskedAtShutDownCountsAsUnansweredAndTheCopyIsKept)
{
    EditTower();
    auto failing = Vyko::Singleton<Common::SFrameUtility>::Instance()->CreateReactor(0);
    failing->SetCallback([](std::uint64_t) { throw std::runtime_error("the frame failed"); });

    TheEditor().Deactivate();
    failing = nullptr;

    EXPECT_EQ(TheEditor().GetDocument(), nullptr);
    EXPECT_THAT(Log().Errors(), Contains("Editor shut-down, unsaved changes: the frame failed"));
    EXPECT_TRUE(TheEditedCubes(KeptCopy()));
    ShutDown();
}
} // namespace
} // namespace EditorTest
