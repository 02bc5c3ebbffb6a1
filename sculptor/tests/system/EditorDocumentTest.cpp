// The editor in the running program: its start, new documents, the question about unsaved
// changes, saving, opening and its end. One test case per scenario.
#include "EditorStage.h"

#include "service/ButtonStates.h"

#include <artkit/PixelArray.h>
#include <bedrock/ConfigFile.h>
#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <masonry/ModelFile.h>
#include <prism/Camera.h>
#include <prism/Positioner.h>
#include <prism/Prism.h>
#include <prism/RootPositioner.h>
#include <prism/Studio.h>
#include <testsupport/TestImage.h>
#include <testsupport/WorldPictures.h>
#include <toolbelt/Singleton.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace EditorTest
{
namespace
{
namespace Entry = Editor::MainMenuEntry;
using testing::ElementsAre;
using testing::IsEmpty;

// Options 0, 1 and 15 alone are enabled.
std::set<std::int32_t> EnabledOptions()
{
    std::set<std::int32_t> enabled;
    for (const auto& [entry, option] : EditorStage::TheEditor().GetMainMenu()->GetOptions())
    {
        // Any state other than Disabled counts as enabled, so Raised and Normal entries both land
        // in the set; the set keeps entry ids sorted, so comparing with an expected set ignores
        // the menu's own order.
        if (option->GetState() != Editor::ButtonState::Disabled)
        {
            enabled.insert(entry);
        }
    }
    return enabled;
}

std::vector<Model::IModel::Cell> Positions(Model::IModel& model)
{
    // Each brick's position is copied into a plain Cell so the result can be compared with Cell
    // literals.
    std::vector<Model::IModel::Cell> positions;
    for (const auto& brick : model.Bricks())
    {
        const auto position = brick->GetPosition();
        positions.push_back({position.m_x, position.m_y, position.m_z});
    }
    // Sorted by x, then y, then z, so checks do not depend on the order the model lists its
    // bricks; for example {2, 0, 3} comes before {5, 1, 2} because 2 < 5.
    std::ranges::sort(positions, [](const auto& a, const auto& b) {
        return std::tie(a.m_x, a.m_y, a.m_z) < std::tie(b.m_x, b.m_y, b.m_z);
    });
    return positions;
}

// Adds nothing to EditorStage; it only gives this scenario's tests their own test-case name.
class EditorStart : public EditorStage
{
};

TEST_F(EditorStart, ShowsTheMenuWithOnlyNewOpenAndExitEnabledBeforeAnyDocument)
{
    RunRefreshes();
    auto& editor = TheEditor();
    // With no document, the document, the spatial index and the brick query are all null; the
    // new-model test shows all three present once a document exists.
    EXPECT_EQ(editor.GetDocument(), nullptr);
    EXPECT_EQ(editor.GetSpatialIndex(), nullptr);
    EXPECT_EQ(editor.GetBrickQuery(), nullptr);
    // Only these three are enabled, so every other entry, Save and Undo among them, reports
    // Disabled.
    EXPECT_EQ(EnabledOptions(), (std::set<std::int32_t>{Entry::NewModel, Entry::OpenModel, Entry::Exit}));
    EXPECT_TRUE(editor.GetMainMenu()->GetBar().IsShown());
    EXPECT_FALSE(editor.GetToolsWindow()->GetWidget()->IsShown());
    EXPECT_FALSE(editor.GetRosettaWindow()->GetWidget()->IsShown());
    EXPECT_FALSE(editor.GetStudioWindow()->GetWidget()->IsShown());
    // Background 0 is the edit background, the one the pixel checks below expect to see.
    EXPECT_EQ(editor.GetCurrentBackground(), 0);
    EXPECT_FALSE(editor.GetCoordinateArrows()->IsVisible());
    EXPECT_EQ(WindowTitle(), "Hewmark. Version: 905");

    const auto picture = Picture("editor_start");
    // ASSERT, so the pixel reads below never go through a null picture.
    ASSERT_NE(picture, nullptr);
    // The bar is centred across the top.
    auto& bar = editor.GetMainMenu()->GetBar();
    const auto position = bar.GetPosition();
    const auto size = bar.GetSize();
    EXPECT_EQ(position.m_y, 0);
    // A centred bar has equal margins, so x + width + x should come to the 800-pixel width the
    // test expects. For example, a 300-wide bar at x = 250 gives 800; the tolerance of 1 allows
    // for an odd leftover pixel.
    EXPECT_NEAR(position.m_x * 2 + size.m_x, 800, 1);
    // The bar's light frame stands out against the background just below it.
    const auto onBar = picture->GetPixel(static_cast<unsigned short>(position.m_x + 1), 1);
    // The bar starts at y = 0, so y = height + 20 lies 20 pixels below its bottom edge, on the
    // background.
    const auto belowBar = picture->GetPixel(static_cast<unsigned short>(position.m_x + 1), static_cast<unsigned short>(size.m_y + 20));
    // Compares the sums of the three channels. A frame pixel at (200, 200, 200) sums to 600, a
    // background pixel at (100, 100, 100) to 300, and their gap of 300 passes the 150 threshold.
    EXPECT_GT(std::abs(int{onBar.m_x} + onBar.m_y + onBar.m_z - belowBar.m_x - belowBar.m_y - belowBar.m_z), 150);
    // The edit background's gradient lies behind: its corners differ from each other.
    const auto topLeft = picture->GetPixel(2, 690);
    const auto bottomRight = picture->GetPixel(797, 697);
    EXPECT_NE(topLeft, bottomRight);

    // Shut down before reading the log, so errors raised during shutdown are counted too.
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorNewModel : public EditorStage
{
};

TEST_F(EditorNewModel, NamedAndSizedInTheDialogDecoratesTheDocument)
{
    NewModel("Tower", 10, 4, 6);
    RunRefreshes();
    auto& editor = TheEditor();
    const auto& model = *TheModel();
    EXPECT_EQ(model.GetName(), "Tower");
    EXPECT_EQ(model.GetSize(), (Model::IModel::Cell{10, 4, 6}));
    // The path comes from the name typed in the dialog, placed under content/models with the brick
    // extension.
    EXPECT_EQ(editor.GetDocument()->GetPath().String(), "content/models/Tower.lum_brk");
    EXPECT_TRUE(editor.GetToolsWindow()->GetWidget()->IsShown());
    EXPECT_TRUE(editor.GetRosettaWindow()->GetWidget()->IsShown());
    EXPECT_FALSE(editor.GetStudioWindow()->GetWidget()->IsShown());
    EXPECT_TRUE(editor.GetCoordinateArrows()->IsVisible());
    ASSERT_NE(editor.GetLimitsDisplay(), nullptr);
    EXPECT_EQ(editor.GetLimitsDisplay()->GetBox(), model.GetBox());
    EXPECT_NE(editor.GetSpatialIndex(), nullptr);
    EXPECT_NE(editor.GetBrickQuery(), nullptr);
    EXPECT_NE(editor.GetSelection(), nullptr);
    EXPECT_NE(editor.GetClipboard(), nullptr);

    // {5, 0, 3} is half of the model's 10 cells along x and 6 along z, at floor height.
    const Vyko::three_dimensional_coordinate<float> recall{5.0f, 0.0f, 3.0f};
    auto& camera = *Renderer().GetStudio()->GetCamera(0);
    EXPECT_EQ(camera.GetPositioner()->GetRootPositioner()->GetPosition(), recall);
    // The camera's root positioner and the shared recall value must agree on this point.
    EXPECT_EQ(Vyko::Singleton<Common::SMessageTotem>::Instance()->RecallPosition.Read(), recall);
    EXPECT_EQ(WindowTitle(), "Hewmark. Version: 905 - Tower.lum_brk");

    // Unchanged, nothing to save; the window switches follow their windows.
    EXPECT_EQ(Option(Entry::Save).GetState(), Editor::ButtonState::Disabled);
    // A switch that is not released is pressed, matching the shown tools and Rosetta windows; the
    // hidden studio window leaves its switch released.
    EXPECT_FALSE(Option(Entry::ToolsWindow).IsReleased());
    EXPECT_FALSE(Option(Entry::Rosetta).IsReleased());
    EXPECT_TRUE(Option(Entry::StudioWindow).IsReleased());
    EXPECT_EQ(Option(Entry::Undo).GetState(), Editor::ButtonState::Disabled);
    EXPECT_EQ(Option(Entry::DoubleResolution).GetState(), Editor::ButtonState::Normal);

    const auto picture = Picture("editor_new_model");
    ASSERT_NE(picture, nullptr);
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorQuestion : public EditorStage
{
};

TEST_F(EditorQuestion, IsAskedOnlyAboutUnsavedChangesAndYesSaves)
{
    NewModel("Tower", 10, 4, 6);
    auto& dialogs = FakeDialogs();

    // Unchanged: a second new model asks nothing; cancelling it leaves no document.
    ClickOption(Entry::NewModel);
    // Cancelling the dialog still drops the open document, as the null document below shows.
    Click("NewModelDialog/Decision/Cancel");
    RunScript();
    RunRefreshes();
    // The model had no changes, so no question was asked.
    EXPECT_THAT(dialogs.messageBoxes, IsEmpty());
    EXPECT_EQ(TheEditor().GetDocument(), nullptr);
    EXPECT_EQ(EnabledOptions(), (std::set<std::int32_t>{Entry::NewModel, Entry::OpenModel, Entry::Exit}));
    EXPECT_EQ(WindowTitle(), "Hewmark. Version: 905");
    EXPECT_FALSE(TheEditor().GetToolsWindow()->GetWidget()->IsShown());

    // Changed, answered no: nothing is written.
    NewModel("Tower", 10, 4, 6);
    // One placed cube is enough to mark the document changed, so the next New asks.
    PlaceCube(1, 0, 1);
    // The answer is queued before the action that asks the question.
    dialogs.answers.push_back(UiWindows::IMessageBox::No);
    ScriptNewModel("Other", 4, 4, 4);
    RunScript();
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].kind, UiWindows::Question);
    EXPECT_EQ(dialogs.messageBoxes[0].text, L"Model Tower has been modified. Do you want to save?");
    EXPECT_TRUE(dialogs.messageBoxes[0].shown);
    // Answering No writes nothing, yet the new model still replaces the old one.
    EXPECT_FALSE(std::filesystem::exists("content/models/Tower.lum_brk"));
    EXPECT_EQ(TheModel()->GetName(), "Other");

    // Changed, answered yes: saved before the next document replaces it.
    PlaceCube(0, 0, 0);
    dialogs.answers.push_back(UiWindows::IMessageBox::Yes);
    ScriptNewModel("Third", 4, 4, 4);
    RunScript();
    ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
    EXPECT_EQ(dialogs.messageBoxes[1].text, L"Model Other has been modified. Do you want to save?");
    ASSERT_TRUE(std::filesystem::exists("content/models/Other.lum_brk"));
    const auto saved = Vyko::Singleton<Brick::SModelFile>::Instance()->Read(PathOf("content/models/Other.lum_brk"));
    ASSERT_NE(saved, nullptr);
    // Only the cube placed on Other is in the file; Tower's cube left with the unsaved Tower.
    EXPECT_EQ(saved->Bricks().size(), 1u);

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorWithoutDocument : public EditorStage
{
};

// A model dropped by New (no to the question, then the dialog cancelled) once left its bricks, the
// selected bricks' boxes, the axis arrows and the sun's arrow in view, as if it were still open.
TEST_F(EditorWithoutDocument, ShowsTheBackgroundAloneAsAtTheStart)
{
    // The pointer is put in the same corner before both pictures, so the cursor and any hover look
    // alike and the pictures can match pixel for pixel.
    MoveTo(790, 690);
    RunScript();
    RunRefreshes();
    const auto atStart = Picture("editor_without_model_at_start");

    NewModel("Tower", 10, 4, 6);
    PlaceCube(2, 0, 2);
    PlaceCube(3, 0, 2);
    // A selected brick gets its box drawn, one of the things that must vanish along with the
    // document.
    TheEditor().GetSelection()->Add(BrickAt({2, 0, 2}));
    RunRefreshes();
    // No to the question, then the dialog cancelled, leaves no document at all.
    FakeDialogs().answers.push_back(UiWindows::IMessageBox::No);
    ClickOption(Entry::NewModel);
    Click("NewModelDialog/Decision/Cancel");
    MoveTo(790, 690);
    RunScript();
    RunRefreshes();
    ASSERT_EQ(TheEditor().GetDocument(), nullptr);
    const auto afterNew = Picture("editor_without_model_after_new");

    ASSERT_NE(atStart, nullptr);
    ASSERT_NE(afterNew, nullptr);
    ASSERT_EQ(afterNew->GetSize(), atStart->GetSize());
    // The box covers the whole picture, and not a single pixel may differ from the start picture.
    const ::Test::PixelBox whole{{0, 0}, {atStart->GetSize().m_x, atStart->GetSize().m_y}};
    EXPECT_EQ(::Test::DifferingPixels(*afterNew, *atStart, whole), 0);
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorSaving : public EditorStage
{
};

TEST_F(EditorSaving, SaveAndSaveAsWriteTheDocumentAndAFailureKeepsItChanged)
{
    NewModel("Tower", 10, 4, 6);
    auto& dialogs = FakeDialogs();
    PlaceCube(2, 0, 3);
    RunRefreshes();
    // Raised is the enabled state Save takes once there are changes.
    EXPECT_EQ(Option(Entry::Save).GetState(), Editor::ButtonState::Raised);

    // Ctrl+S saves to the document's own path without opening a dialog.
    Key(SDLK_s, {Window::Mode::LeftControl});
    RunScript();
    RunRefreshes();
    EXPECT_TRUE(std::filesystem::exists("content/models/Tower.lum_brk"));
    EXPECT_FALSE(TheEditor().GetDocument()->IsChanged());
    EXPECT_EQ(Option(Entry::Save).GetState(), Editor::ButtonState::Disabled);

    // Save as under a "folder" that is a file, which fails for every user: the old path comes
    // back and the changes stay.
    PlaceCube(3, 0, 3);
    // The chosen path runs through the saved Tower file as if that file were a folder; the warning
    // shows that the brick extension was appended before the write failed.
    dialogs.fileResults.push_back(PathOf("content/models/Tower.lum_brk/copy"));
    ClickOption(Entry::SaveAs);
    RunScript();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].mode, UiWindows::SaveDialog);
    // The save dialog starts at the document's current path.
    EXPECT_EQ(dialogs.fileDialogs[0].start.String(), "content/models/Tower.lum_brk");
    EXPECT_THAT(dialogs.fileDialogs[0].extensions, ElementsAre(".lum_brk"));
    EXPECT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/Tower.lum_brk");
    EXPECT_TRUE(TheEditor().GetDocument()->IsChanged());
    EXPECT_THAT(Log().Warnings(), testing::Contains("Failed to save model file content/models/Tower.lum_brk/copy.lum_brk."));
    // The failed write leaves the existing Tower file as a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file("content/models/Tower.lum_brk"));
    // Once only the log said so.
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].kind, UiWindows::Notice);
    EXPECT_EQ(dialogs.messageBoxes[0].text, L"Failed to save model file content/models/Tower.lum_brk/copy.lum_brk.");

    // Save as with a name: the brick extension is added and the title follows.
    dialogs.fileResults.push_back(PathOf("content/models/tower_one"));
    ClickOption(Entry::SaveAs);
    RunScript();
    EXPECT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/tower_one.lum_brk");
    EXPECT_TRUE(std::filesystem::exists("content/models/tower_one.lum_brk"));
    EXPECT_FALSE(TheEditor().GetDocument()->IsChanged());
    EXPECT_EQ(WindowTitle(), "Hewmark. Version: 905 - tower_one.lum_brk");

    // Save into its own file, which has turned into a folder: the same notice.
    std::filesystem::remove("content/models/tower_one.lum_brk");
    std::filesystem::create_directory("content/models/tower_one.lum_brk");
    PlaceCube(5, 0, 3);
    // Waits for the edit to be seen, so Save is enabled before the shortcut is pressed.
    RunUntilOptionIs(Entry::Save, Editor::ButtonState::Raised);
    Key(SDLK_s, {Window::Mode::LeftControl});
    RunScript();
    EXPECT_TRUE(TheEditor().GetDocument()->IsChanged());
    ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
    EXPECT_EQ(dialogs.messageBoxes[1].kind, UiWindows::Notice);
    EXPECT_EQ(dialogs.messageBoxes[1].text, L"Failed to save model file content/models/tower_one.lum_brk.");
    // Still two dialogs: saving to its own path never asks for a path, even when that save fails.
    EXPECT_EQ(dialogs.fileDialogs.size(), 2u) << "its own path: no dialog";

    // An empty path makes save ask for one; cancelled, nothing is written.
    TheEditor().GetDocument()->SetPath(Vyko::SharedPath());
    PlaceCube(4, 0, 3);
    RunUntilOptionIs(Entry::Save, Editor::ButtonState::Raised);
    ClickOption(Entry::Save);
    RunScript();
    ASSERT_EQ(dialogs.fileDialogs.size(), 3u);
    EXPECT_EQ(dialogs.fileDialogs[2].mode, UiWindows::SaveDialog);
    EXPECT_TRUE(TheEditor().GetDocument()->IsChanged());

    ShutDown();
}

class EditorOpening : public EditorStage
{
};

TEST_F(EditorOpening, ReplacesTheDocumentOnlyWithAModelThatCouldBeRead)
{
    NewModel("Tower", 10, 4, 6);
    auto& dialogs = FakeDialogs();
    PlaceCube(2, 0, 3);
    PlaceCube(5, 1, 2);
    // The document is saved first so that Tower.lum_brk exists for the later open.
    RunUntilOptionIs(Entry::Save, Editor::ButtonState::Raised);
    Key(SDLK_s, {Window::Mode::LeftControl});
    RunScript();

    // A new empty document, then the saved one opened again: the same bricks, decorated anew.
    NewModel("Empty", 3, 3, 3);
    dialogs.fileResults.push_back(PathOf("content/models/Tower.lum_brk"));
    ClickOption(Entry::OpenModel);
    RunScript();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].mode, UiWindows::OpenDialog);
    // The open dialog starts at the models folder, unlike save, which starts at the document's
    // path.
    EXPECT_EQ(dialogs.fileDialogs[0].start.String(), "content/models");
    EXPECT_THAT(dialogs.fileDialogs[0].extensions, ElementsAre(".lum_brk", ".lum_vxl", ".png", ".lum_lyr"));
    ASSERT_NE(TheModel(), nullptr);
    EXPECT_EQ(TheModel()->GetName(), "Tower");
    // Sorted positions, so the comparison does not depend on how the reader ordered the bricks.
    EXPECT_THAT(Positions(*TheModel()), ElementsAre(Model::IModel::Cell{2, 0, 3}, Model::IModel::Cell{5, 1, 2}));
    EXPECT_EQ(WindowTitle(), "Hewmark. Version: 905 - Tower.lum_brk");
    EXPECT_FALSE(TheEditor().GetDocument()->IsChanged());
    RunRefreshes();
    Picture("editor_reopened");

    // Files that give no model keep the document, its history and its decorations.
    PlaceCube(0, 0, 0);
    // An executed command leaves an undo step whose survival is checked after each failed open.
    TheEditor().GetCommandExecutor()->Execute(new Vyko::NullCommand());
    {
        // A brick file that begins as expected and then holds nonsense.
        std::ofstream("content/models/broken.lum_brk") << "model_begin\nnonsense\n";
    }
    ::Test::TestImage(4, 4).WritePng("content/models/clear.png");
    ::Test::TestImage(300, 300).FillOpaque().WritePng("content/models/big.png");
    {
        std::ofstream("content/models/cut.lum_vxl") << "voxels version 1\n";
        std::ofstream("content/models/layers.lum_lyr") << "size {4,4,4}\nfront missing.png\n";
        // Read whole, but with no cells along x there is nothing to edit.
        std::ofstream("content/models/flat.lum_brk") << "model version 1\nname \"flat\"\nversion 42\nsize {0,4,4}\nmodel_end\n";
    }
    // The objects are kept so that each failed open can be shown to leave the very same ones in
    // place, not replacements.
    const Editor::Document* document = TheEditor().GetDocument();
    const auto* limits = TheEditor().GetEditLimits();
    int notices = 0;
    for (const char* file : {"content/models/broken.lum_brk", "content/models/clear.png", "content/models/big.png",
                             "content/models/cut.lum_vxl", "content/models/layers.lum_lyr", "content/models/flat.lum_brk"})
    {
        // The document is changed, so each open asks first; No goes on without saving.
        dialogs.answers.push_back(UiWindows::IMessageBox::No);
        dialogs.fileResults.push_back(PathOf(file));
        const std::size_t shownBefore = dialogs.fileDialogs.size();
        const std::size_t errorsBefore = Log().Errors().size();
        ClickOption(Entry::OpenModel);
        RunScript();
        // Waits until this open's file dialog has been shown.
        RunUntil([&] { return dialogs.fileDialogs.size() > shownBefore; });
        EXPECT_EQ(TheEditor().GetDocument(), document) << file;
        EXPECT_EQ(TheEditor().GetEditLimits(), limits) << file;
        // Three bricks: Tower's two, reopened, plus the cube at {0, 0, 0}.
        EXPECT_EQ(TheModel()->Bricks().size(), 3u) << file;
        EXPECT_TRUE(TheEditor().GetCommandExecutor()->CanUndo()) << file;
        EXPECT_THAT(Log().Errors(), testing::Contains(testing::StartsWith(std::string("Failed to open model file ") + file + ": ")));
        // Counts the files tried; each gave one question and one notice, which the total at the
        // end relies on.
        ++notices;
        const auto& notice = dialogs.messageBoxes.back();
        EXPECT_EQ(notice.kind, UiWindows::Notice) << file;
        EXPECT_TRUE(notice.text.starts_with(L"Failed to open model file ")) << file;
        // Whatever the readers logged as errors on the way stands in the notice too: for voxel
        // and layer files it once said only that no model could be made.
        const auto errors = Log().Errors();
        // Runs over the errors logged during this open, except the last one, which is the failure
        // message itself; each earlier reason must appear in the notice. The wide string is built
        // byte by byte, which is enough for ASCII text.
        for (auto reason = errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore); reason + 1 < errors.end(); ++reason)
        {
            EXPECT_NE(notice.text.find(std::wstring(reason->begin(), reason->end())), std::wstring::npos)
                << file << ": " << *reason;
        }
    }

    // A folder does nothing after the question; a cancelled dialog keeps the document too.
    dialogs.answers.push_back(UiWindows::IMessageBox::No);
    // The folder itself is chosen as the file to open.
    dialogs.fileResults.push_back(PathOf("content/models"));
    const std::size_t shownBefore = dialogs.fileDialogs.size();
    ClickOption(Entry::OpenModel);
    RunScript();
    RunUntil([&] { return dialogs.fileDialogs.size() == shownBefore + 1; });
    // This time no file result is queued for the dialog.
    ClickOption(Entry::OpenModel);
    RunScript();
    RunUntil([&] { return dialogs.fileDialogs.size() == shownBefore + 2; });
    EXPECT_EQ(TheEditor().GetDocument(), document);
    // With six files, 2 × 6 + 2 = 14: a question and a notice per file, plus one question each for
    // the folder and the cancelled open, neither of which shows a notice.
    EXPECT_EQ(dialogs.messageBoxes.size(), 2u * static_cast<std::size_t>(notices) + 2u);

    ShutDown();
}

class EditorEnding : public EditorStage
{
};

TEST_F(EditorEnding, ExitDeactivatesTheEditorAndEndsTheLoop)
{
    NewModel("Tower", 10, 4, 6);
    ClickOption(Entry::Exit);
    // True once the main loop has ended.
    EXPECT_TRUE(RunUntilQuit());
    // The model was never changed, so Exit asked nothing before dropping the document and the tool
    // and hiding the tools window.
    EXPECT_EQ(TheEditor().GetDocument(), nullptr);
    EXPECT_EQ(TheEditor().GetCurrentTool(), nullptr);
    EXPECT_FALSE(TheEditor().GetToolsWindow()->GetWidget()->IsShown());
    // A second deactivation asks nothing more and leaves the edit background shown.
    TheEditor().Deactivate();
    EXPECT_THAT(FakeDialogs().messageBoxes, IsEmpty());
    EXPECT_EQ(TheEditor().GetCurrentBackground(), 0);
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

TEST_F(EditorEnding, ClosingTheWindowWithUnsavedChangesKeepsThemInACopy)
{
    NewModel("Tower", 10, 4, 6);
    PlaceCube(2, 0, 3);
    // Asked as Exit asks; closed without an answer.
    FakeDialogs().answers.push_back(UiWindows::IMessageBox::NotAnswered);
    CloseWindow();
    EXPECT_TRUE(RunUntilQuit());
    ASSERT_EQ(FakeDialogs().messageBoxes.size(), 1u);
    EXPECT_EQ(FakeDialogs().messageBoxes[0].kind, UiWindows::Question);
    ShutDown();
    // The configuration file is on disk after shutdown.
    EXPECT_TRUE(std::filesystem::exists("content/config/config.txt"));
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator("content/models/autosave"))
    {
        kept.push_back(entry.path());
    }
    // Exactly one copy is kept; only the start of its name is fixed.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].filename().string().starts_with("Tower_autosave_"));
    // The warning gives the copy's full path under the autosave folder.
    EXPECT_THAT(Log().Warnings(), testing::Contains("Unsaved changes of model Tower were kept in content/models/autosave/" +
                                                    kept[0].filename().string() + "."));
    EXPECT_THAT(Log().Errors(), IsEmpty());
}
} // namespace
} // namespace EditorTest
