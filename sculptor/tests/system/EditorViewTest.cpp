// The editor's view of the model in the running program: the studio window, the keys that switch
// the background and the arrows, the model's properties and its resolution, and the refresh rate.
#include "EditorStage.h"

#include "service/ButtonStates.h"

#include <blueprint/Brick.h>
#include <flourish/EffectKind.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <trellis/EditBox.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace EditorTest
{
namespace
{
namespace Entry = Editor::MainMenuEntry;
using testing::IsEmpty;

// True only when each brick of the current model carries a NoLight effect; the loop returns false
// at the first brick with none, so a model with no bricks counts as unlit.
bool EveryBrickUnlit()
{
    for (const auto& brick : EditorStage::TheModel()->Bricks())
    {
        if (brick->GetEffect(Sfx::EffectKind::NoLight) == Model::IBrick::NoEffect)
        {
            return false;
        }
    }
    return true;
}

// Adds nothing to EditorStage; it only gives these tests their suite name.
class EditorStudio : public EditorStage
{
};

TEST_F(EditorStudio, ItsWindowSwitchesTheLightAndItsOwnCloseButtonReleasesTheToggle)
{
    NewModel("Tower", 10, 4, 6);
    // Two cubes give EveryBrickUnlit bricks to check. On an empty model it would be true whether
    // or not the light is on.
    PlaceCube(2, 0, 2);
    PlaceCube(3, 0, 2);
    // The widget is taken once, so the same object is checked both after the menu option opens it
    // and after the close button hides it.
    auto& studioWindow = *TheEditor().GetStudioWindow()->GetWidget();

    ClickOption(Entry::StudioWindow);
    RunScript();
    RunRefreshes();
    EXPECT_TRUE(studioWindow.IsShown());
    // While the window is open, its menu option stays pressed like a toggle.
    EXPECT_FALSE(Option(Entry::StudioWindow).IsReleased());
    EXPECT_FALSE(EveryBrickUnlit());
    Picture("editor_studio");

    Click("Studio/Light/CheckBox");
    RunScript();
    EXPECT_TRUE(EveryBrickUnlit());
    Picture("editor_unlit");
    // Each brick is checked on its own after the second click. A plain `!EveryBrickUnlit()` would
    // pass even if only one brick were lit again.
    Click("Studio/Light/CheckBox");
    RunScript();
    for (const auto& brick : TheModel()->Bricks())
    {
        EXPECT_EQ(brick->GetEffect(Sfx::EffectKind::NoLight), Model::IBrick::NoEffect);
    }

    auto& sun = *Renderer().GetStudio()->GetSun();
    const float intensity = sun.GetIntensity();
    const auto ambient = Renderer().GetStudio()->GetAmbientColor();
    Click("Studio/Intensity/UpDown/UpButton");
    Click("Studio/Ambient/UpDown/DownButton");
    RunScript();
    // One click on the intensity up button adds 0.01, checked to within 0.001. The ambient down
    // click is only checked for having changed the color.
    EXPECT_NEAR(sun.GetIntensity(), intensity + 0.01f, 0.001f);
    EXPECT_NE(Renderer().GetStudio()->GetAmbientColor(), ambient);

    Click("Studio/TitleBar/CloseButton");
    RunScript();
    RunRefreshes();
    EXPECT_FALSE(studioWindow.IsShown());
    // Closing through the title bar also releases the menu option, so the toggle and the window
    // agree.
    EXPECT_TRUE(Option(Entry::StudioWindow).IsReleased());

    // Shutting down first means errors logged during shutdown are counted too.
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

TEST_F(EditorStudio, AModelMadeAfterTheLightIsUntickedIsShownUnlit)
{
    NewModel("Tower", 10, 4, 6);
    ClickOption(Entry::StudioWindow);
    RunScript();
    RunRefreshes();
    Click("Studio/Light/CheckBox");
    RunScript();
    // The rest of the test relies on the box being unticked, so it stops here if not.
    ASSERT_TRUE(TheEditor().GetStudioWindow()->LightBox().IsReleased());

    // The second model is made after the untick. Its new bricks must still come out unlit, and the
    // box must stay unticked.
    NewModel("Hut", 8, 3, 8);
    PlaceCube(1, 0, 1);
    PlaceCube(2, 0, 1);
    EXPECT_TRUE(EveryBrickUnlit());
    EXPECT_TRUE(TheEditor().GetStudioWindow()->LightBox().IsReleased());

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorKeys : public EditorStage
{
};

TEST_F(EditorKeys, BSwitchesTheBackgroundAndKTheArrowsWithAnyModifiers)
{
    NewModel("Tower", 10, 4, 6);
    auto& editor = TheEditor();
    // The background index starts at 0. B moves it to 1, and B again, even with Shift and Control
    // held, brings it back to 0.
    EXPECT_EQ(editor.GetCurrentBackground(), 0);

    Key(SDLK_b);
    RunScript();
    EXPECT_EQ(editor.GetCurrentBackground(), 1);
    RunRefreshes();
    const auto solid = Picture("editor_solid_background");
    ASSERT_NE(solid, nullptr);
    // "Editor/SolidBackgroundColor" is blue by default; a corner far from every window shows it.
    EXPECT_EQ(solid->GetPixel(790, 690), (Tools::Color{0, 0, 255, 255}));
    Key(SDLK_b, {Window::Mode::LeftShift, Window::Mode::LeftControl});
    RunScript();
    EXPECT_EQ(editor.GetCurrentBackground(), 0);

    EXPECT_TRUE(editor.GetCoordinateArrows()->IsVisible());
    Key(SDLK_k, {Window::Mode::LeftAlt});
    RunScript();
    EXPECT_FALSE(editor.GetCoordinateArrows()->IsVisible());
    // K with Alt hides the arrows and sets the edit limits to mode 2. Plain K shows them again
    // with mode 1, so one key steps both.
    EXPECT_EQ(editor.GetEditLimits()->GetMode(), 2u);
    Key(SDLK_k);
    RunScript();
    EXPECT_TRUE(editor.GetCoordinateArrows()->IsVisible());
    EXPECT_EQ(editor.GetEditLimits()->GetMode(), 1u);

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorProperties : public EditorStage
{
protected:
    // Fake dialogs record message boxes in FakeDialogs() instead of showing them. The setting
    // holds model sizes between 1 and 250.
    EditorProperties() : EditorStage(Dialogs::Fake, "Editor/ModelSizeLimits = {1,250}") {}
};

TEST_F(EditorProperties, AnUnchangedDialogExecutesNothingAndAChangedOneIsOneUndoStep)
{
    NewModel("Tower", 10, 4, 6);
    auto& executor = *TheEditor().GetCommandExecutor();

    ClickOption(Entry::ModelProperties);
    // OK on a dialog nobody changed must leave nothing to undo.
    Click("NewModelDialog/Decision/Ok");
    RunScript();
    EXPECT_FALSE(executor.CanUndo());

    ClickOption(Entry::ModelProperties);
    ReplaceField("NewModelDialog/ModelName/Edit", "Spire");
    ReplaceField("NewModelDialog/SizeY/UpDown/Panel", "9");
    Click("NewModelDialog/Decision/Ok");
    RunScript();
    EXPECT_EQ(TheModel()->GetName(), "Spire");
    EXPECT_EQ(TheModel()->GetSize(), (Model::IModel::Cell{10, 9, 6}));
    RunRefreshes();
    // The limits follow the new box.
    EXPECT_EQ(TheEditor().GetEditLimits()->GetBox(), TheModel()->GetBox());

    // Name and height were changed in one dialog. One undo restores both, and nothing is left to
    // undo, so the change was a single step.
    ClickOption(Entry::Undo);
    RunScript();
    EXPECT_EQ(TheModel()->GetName(), "Tower");
    EXPECT_EQ(TheModel()->GetSize(), (Model::IModel::Cell{10, 4, 6}));
    EXPECT_FALSE(executor.CanUndo());

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

// A box holding a lone sign passed for a size: OK took it for the size the box held before it
// was emptied, its minimum, and cut the model down to it, dropping every brick.
TEST_F(EditorProperties, ASizeFieldWithoutADigitIsRefusedWithANoticeAndChangesNothing)
{
    NewModel("Tower", 10, 4, 6);
    // The cube sits on the top layer of a model 4 high, so shrinking the height would drop it.
    PlaceCube(2, 3, 1);
    auto& executor = *TheEditor().GetCommandExecutor();
    // Clearing the history means CanUndo below reflects only what the dialogs did.
    executor.Clear();
    // Kept so Properties can be shown to keep the very same document.
    const Editor::Document* document = TheEditor().GetDocument();
    // The question New asks about the cube is no notice.
    const auto countNotices = [this] {
        return std::ranges::count(FakeDialogs().messageBoxes, UiWindows::Notice, &::Test::FakeUiWindowFactory::MessageBoxCall::kind);
    };

    // 2 entries × 3 axes × 3 texts gives 18 rounds. After the first New round, which ends in
    // Cancel, there is no model, and the later New rounds start from none.
    for (const std::int32_t entry : {Entry::ModelProperties, Entry::NewModel})
    {
        for (const char* axis : {"X", "Y", "Z"})
        {
            for (const char* text : {"", "-", "+"})
            {
                SCOPED_TRACE(std::string(entry == Entry::NewModel ? "New" : "Properties") + ", size " + axis +
                             " holding \"" + text + "\"");
                const std::string field = std::string("NewModelDialog/Size") + axis + "/UpDown/Panel";
                // Counted per round, so each round must add exactly one notice.
                const auto noticesBefore = countNotices();
                ClickOption(entry);
                EmptyField(field);
                Type(text);
                // OK takes the keyboard from the box, which then shows its value again.
                Click("NewModelDialog/Decision/Ok");
                bool openAfterOk = false;
                // "unread" stays only if the box was not found, so that case fails the empty-text
                // check instead of passing.
                std::wstring shownAfterOk = L"unread";
                // Read between OK and Cancel, while the refused dialog should still be up.
                Observe([&] {
                    openAfterOk = FindShownWidget("NewModelDialog") != nullptr;
                    if (auto* box = dynamic_cast<Ui::IEditBox*>(FindShownWidget(field)))
                    {
                        shownAfterOk = box->GetText();
                    }
                });
                // The dialog stayed: Cancel closes it, which New takes for no model.
                Click("NewModelDialog/Decision/Cancel");
                RunScript();

                EXPECT_TRUE(openAfterOk);
                EXPECT_EQ(shownAfterOk, L"");
                ASSERT_EQ(countNotices(), noticesBefore + 1);
                EXPECT_EQ(FakeDialogs().messageBoxes.back().text, L"Model must have a length, a height and a depth.");
                if (entry == Entry::ModelProperties)
                {
                    // Fatal here, since the checks below read the model of this same document.
                    ASSERT_EQ(TheEditor().GetDocument(), document);
                    EXPECT_EQ(TheModel()->GetSize(), (Model::IModel::Cell{10, 4, 6}));
                    EXPECT_NE(BrickAt({2, 3, 1}), nullptr);
                    EXPECT_FALSE(executor.CanUndo());
                }
                else
                {
                    EXPECT_EQ(TheModel(), nullptr) << "Cancel, not the refused OK, let the model go";
                }
            }
        }
    }

    // A fresh model is made because the New rounds left none.
    NewModel("Tower", 10, 4, 6);
    executor.Clear();
    const auto noticesBefore = countNotices();
    const std::string height = "NewModelDialog/SizeY/UpDown/Panel";
    // A number typed into the emptied box, or stepped to with its buttons, is taken.
    ClickOption(Entry::ModelProperties);
    EmptyField(height);
    Type("5");
    EmptyField("NewModelDialog/SizeZ/UpDown/Panel");
    Click("NewModelDialog/SizeZ/UpDown/UpButton");
    Click("NewModelDialog/Decision/Ok");
    RunScript();
    // Y typed as 5 is taken. Z, emptied and then stepped up once, ends at 2. X is untouched, so
    // {10,4,6} becomes {10,5,2} with no notice.
    EXPECT_EQ(TheModel()->GetSize(), (Model::IModel::Cell{10, 5, 2}));
    EXPECT_EQ(countNotices(), noticesBefore);

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

TEST_F(EditorProperties, DoubleResolutionIsOfferedUpTo124CellsAndTheViewFollowsTheNewBox)
{
    NewModel("Tower", 124, 2, 3);
    RunRefreshes();
    // Only the length differs: 124 leaves the option Normal, 125 makes it Disabled.
    EXPECT_EQ(Option(Entry::DoubleResolution).GetState(), Editor::ButtonState::Normal);
    NewModel("Wide", 125, 2, 3);
    RunRefreshes();
    EXPECT_EQ(Option(Entry::DoubleResolution).GetState(), Editor::ButtonState::Disabled);

    NewModel("Small", 5, 3, 4);
    PlaceCube(1, 0, 1);
    // Waits until the option is Normal, since its state after making a model only shows once the
    // editor has refreshed.
    RunUntilOptionIs(Entry::DoubleResolution, Editor::ButtonState::Normal);
    ClickOption(Entry::DoubleResolution);
    RunScript();
    RunRefreshes();
    // Each axis doubles: {5,3,4} becomes {10,6,8}, and the edit limits move to the new box.
    EXPECT_EQ(TheModel()->GetSize(), (Model::IModel::Cell{10, 6, 8}));
    EXPECT_EQ(TheEditor().GetEditLimits()->GetBox(), TheModel()->GetBox());
    EXPECT_EQ(TheEditor().GetToolsWindow()->GetWidget()->IsShown(), true);

    ClickOption(Entry::Undo);
    RunScript();
    RunRefreshes();
    EXPECT_EQ(TheModel()->GetSize(), (Model::IModel::Cell{5, 3, 4}));
    EXPECT_EQ(TheEditor().GetEditLimits()->GetBox(), TheModel()->GetBox());
    // Redo doubles the size again, and the limits follow once more.
    ClickOption(Entry::Redo);
    RunScript();
    RunRefreshes();
    EXPECT_EQ(TheModel()->GetSize(), (Model::IModel::Cell{10, 6, 8}));
    EXPECT_EQ(TheEditor().GetEditLimits()->GetBox(), TheModel()->GetBox());

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorAtRefreshRate0 : public EditorStage
{
protected:
    // A refresh rate of 0 in the settings.
    EditorAtRefreshRate0() : EditorStage(Dialogs::Fake, "Editor/EditorUiRefreshRate = 0") {}
};

TEST_F(EditorAtRefreshRate0, RefreshesAtTheDefaultPeriod)
{
    NewModel("Tower", 10, 4, 6);
    PlaceCube(1, 0, 1);
    // Save only turns Raised through a refresh after the cube changes the model. RunUntil
    // returning true shows refreshes still happen.
    EXPECT_TRUE(RunUntil([] { return Option(Entry::Save).GetState() == Editor::ButtonState::Raised; }));
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}
} // namespace
} // namespace EditorTest
