// The editing tools through the editor in the running program: tools chosen by their buttons,
// bricks shown against floor and ceiling, undo and redo, the selection and the clipboard.
#include "EditorStage.h"

#include "commands/Clipboard.h"
#include "highlights/Selection.h"
#include "pictures/LineColors.h"
#include "service/ButtonStates.h"
#include "windows/ToolsMutatorButtons.h"

#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <testsupport/WorldPictures.h>
#include <toolbelt/CommandExecutor.h>
#include <toolbelt/Singleton.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace EditorTest
{
namespace
{
namespace Entry = Editor::MainMenuEntry;
using Cell = Model::IModel::Cell;
using testing::IsEmpty;

class EditorTools : public EditorStage
{
protected:
    // The hue buttons' names, in the tools window's order.
    static std::vector<std::string> HueButtons()
    {
        std::vector<std::string> names;
        std::function<void(Ui::IWidget&)> walk = [&](Ui::IWidget& widget) {
            if (widget.GetName().starts_with("PaletteButton") && widget.GetName().find('/') == std::string::npos)
            {
                names.push_back(widget.GetName());
            }
            for (Ui::IWidget* child : widget.GetChildren())
            {
                walk(*child);
            }
        };
        walk(*TheEditor().GetToolsWindow()->GetWidget());
        return names;
    }

    // Pressed on the first brick, let go over the second, with the hover refreshed at each end.
    void DragBetween(const WorldPoint& from, const WorldPoint& to)
    {
        MoveTo(from);
        RunScript();
        RunRefreshes();
        Press();
        MoveTo(to);
        RunScript();
        RunRefreshes();
        Release();
        RunScript();
        RunRefreshes();
    }
    static bool AllToolButtonsReleased()
    {
        const auto& buttons = TheEditor().GetToolsWindow()->GetToolButtons().All();
        return std::ranges::all_of(buttons, [](const Ui::IButton* button) { return button->IsReleased(); });
    }
};

struct KindButton
{
    const char* suffix;
    Model::BrickKind kind;
};
const std::array<KindButton, 7> KindButtons = {{
    {"/Newvoxel", Model::BrickKind::Cube},
    {"/NewCylinder", Model::BrickKind::Cylinder},
    {"/NewCone", Model::BrickKind::Cone},
    {"/NewWedge", Model::BrickKind::Wedge},
    {"/NewTip", Model::BrickKind::SquareTip},
    {"/NewCorner", Model::BrickKind::Corner},
    {"/NewTriangleTip", Model::BrickKind::TriangleTip},
}};

TEST_F(EditorTools, EachKindIsPlacedThroughItsButtonAndErasedAgain)
{
    NewModel("Tower", 8, 8, 6);
    AimAtModel();
    for (std::size_t k = 0; k < KindButtons.size(); ++k)
    {
        SCOPED_TRACE(KindButtons[k].suffix);
        const auto x = static_cast<unsigned short>(k);
        ChooseTool(KindButtons[k].suffix);
        EXPECT_NE(TheEditor().GetCurrentTool(), nullptr);
        ClickWorld(Floor(x, 1));
        ClickWorld(Floor(x, 3));
        for (const unsigned short z : {1, 3})
        {
            const Model::IBrick* brick = BrickAt({x, 0, z});
            ASSERT_NE(brick, nullptr) << "z " << z;
            EXPECT_EQ(brick->GetKind(), KindButtons[k].kind);
        }
    }
    RunRefreshes();
    const auto placed = Picture("editor_bricks");
    ASSERT_NE(placed, nullptr);

    // A hue clicked, bricks painted in it, one shaded darker, one sampled.
    const auto hues = HueButtons();
    ASSERT_GT(hues.size(), 8u);
    Click(hues[7]);
    RunScript();
    const Common::Rgb hue = CurrentColor();
    ChooseTool("/Paint");
    ClickWorld(Top({0, 0, 1}));
    ClickWorld(Top({1, 0, 1}));
    EXPECT_EQ(BrickAt({0, 0, 1})->GetColor(), hue);
    EXPECT_EQ(BrickAt({1, 0, 1})->GetColor(), hue);
    ChooseTool("/Shade");
    ClickWorld(Top({1, 0, 1}));
    const Common::Rgb shaded = BrickAt({1, 0, 1})->GetColor();
    EXPECT_NE(shaded, hue);
    EXPECT_LT(shaded.m_r + shaded.m_g + shaded.m_b, hue.m_r + hue.m_g + hue.m_b);
    Click(hues[2]);
    RunScript();
    EXPECT_NE(CurrentColor(), shaded);
    ChooseTool("/Sample");
    ClickWorld(Top({1, 0, 1}));
    EXPECT_EQ(CurrentColor(), shaded);

    ChooseTool("/Erase");
    for (unsigned short x = 0; x < KindButtons.size(); ++x)
    {
        ClickWorld(Top({x, 0, 3}));
        EXPECT_EQ(BrickAt({x, 0, 3}), nullptr) << "x " << x;
        EXPECT_NE(BrickAt({x, 0, 1}), nullptr) << "x " << x;
    }
    // Undo and redo by the menu and by the keys; the menu's states follow the history.
    RunRefreshes();
    EXPECT_EQ(Option(Entry::Undo).GetState(), Editor::ButtonState::Normal);
    EXPECT_EQ(Option(Entry::Redo).GetState(), Editor::ButtonState::Disabled);
    EXPECT_EQ(Option(Entry::Save).GetState(), Editor::ButtonState::Raised);
    ClickOption(Entry::Undo);
    RunScript();
    RunUntil([&] { return BrickAt({6, 0, 3}) != nullptr; });
    Key(SDLK_z, {Window::Mode::LeftControl});
    RunScript();
    RunUntil([&] { return BrickAt({5, 0, 3}) != nullptr; });
    RunRefreshes();
    EXPECT_EQ(Option(Entry::Redo).GetState(), Editor::ButtonState::Normal);
    Key(SDLK_z, {Window::Mode::LeftShift, Window::Mode::LeftControl});
    RunScript();
    RunUntil([&] { return BrickAt({5, 0, 3}) == nullptr; });
    ClickOption(Entry::Redo);
    RunScript();
    RunUntil([&] { return BrickAt({6, 0, 3}) == nullptr; });
    RunRefreshes();
    EXPECT_EQ(Option(Entry::Redo).GetState(), Editor::ButtonState::Disabled);
    const auto undoRedo = Picture("editor_undo_redo");
    ASSERT_NE(undoRedo, nullptr);

    Key(SDLK_s, {Window::Mode::LeftControl});
    RunScript();
    RunRefreshes();
    EXPECT_EQ(Option(Entry::Save).GetState(), Editor::ButtonState::Disabled);

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

TEST_F(EditorTools, TheOpenDialogLetsGoOfTheToolAndItsButtonEvenWhenCancelled)
{
    NewModel("Tower", 8, 8, 6);
    ChooseTool("/Newvoxel");
    ASSERT_NE(TheEditor().GetCurrentTool(), nullptr);
    ASSERT_FALSE(AllToolButtonsReleased());

    auto& dialogs = FakeDialogs();
    const std::size_t shownBefore = dialogs.fileDialogs.size();
    ClickOption(Entry::OpenModel);
    RunScript();
    RunUntil([&] { return dialogs.fileDialogs.size() == shownBefore + 1; });
    EXPECT_EQ(TheEditor().GetCurrentTool(), nullptr);
    EXPECT_TRUE(AllToolButtonsReleased());

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

TEST_F(EditorTools, BricksShowAgainstTheFloorAndTheCeiling)
{
    NewModel("Tower", 8, 8, 6);
    AimAtModel();
    struct Case
    {
        Cell cell;
        unsigned char height;
        bool enclosed;
        bool shown;
    };
    // Ceiling 5, floor 2.
    const Case cases[] = {
        {{0, 4, 2}, 1, false, true},  // below the ceiling: paletted
        {{2, 1, 2}, 1, false, true},  // below the floor: the shadow look
        {{4, 4, 2}, 2, false, false}, // reaches the ceiling
        {{6, 2, 2}, 1, true, false},  // enclosed, well below the ceiling
        {{6, 3, 4}, 2, true, true},   // enclosed, its top just below the ceiling
    };
    auto& blueprint = *Vyko::Singleton<Model::SBlueprint>::Instance();
    for (const Case& c : cases)
    {
        auto brick = blueprint.NewBrick(Model::BrickKind::Cube);
        brick->SetSize({1, c.height, 1});
        brick->SetColor({60, 60, 200});
        brick->SetPosition(c.cell);
        TheModel()->PlaceBrick(c.cell, brick);
    }
    // The tools window's keys: W raises the floor, D lowers the ceiling.
    for (int step = 0; step < 2; ++step)
    {
        Key(SDLK_w);
    }
    for (int step = 0; step < 3; ++step)
    {
        Key(SDLK_d);
    }
    RunScript();
    auto& limits = *TheEditor().GetEditLimits();
    EXPECT_EQ(limits.GetFloor(), 2);
    EXPECT_EQ(limits.GetCeiling(), 5);
    for (const Case& c : cases)
    {
        if (c.enclosed)
        {
            BrickAt(c.cell)->Flags() |= 1u;
        }
    }
    RunFrames(3);
    for (const Case& c : cases)
    {
        EXPECT_EQ(BrickAt(c.cell)->IsShown(), c.shown) << c.cell.m_x << "," << c.cell.m_y << "," << c.cell.m_z;
    }
    const auto picture = Picture("editor_limits");
    ASSERT_NE(picture, nullptr);
    // The brick below the floor shows in the shadow colour, the one above it in its own blue.
    const auto size = picture->GetSize();
    const auto shadowPixels = ::Test::CountPixels(*picture, ::Test::CellPixels(Renderer(), {2.0f, 1.0f, 2.0f}, size.m_x, size.m_y),
                                                  [](const Tools::Color& pixel) { return pixel.m_x > pixel.m_z + 10 || pixel.m_x > 100; });
    const auto bluePixels = ::Test::CountPixels(*picture, ::Test::CellPixels(Renderer(), {0.0f, 4.0f, 2.0f}, size.m_x, size.m_y),
                                                [](const Tools::Color& pixel) { return pixel.m_z > pixel.m_x + 40; });
    EXPECT_GT(shadowPixels, 20);
    EXPECT_GT(bluePixels, 20);

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorClipboard : public EditorTools
{
protected:
    // A reactor after the editor's, as the camera input is, counting what reaches it.
    boost::intrusive_ptr<Window::IKeyReactor> Behind(Window::Key key, int& reached)
    {
        auto reactor = Vyko::Singleton<Window::SInputCollector>::Instance()->CreateKeyReactor(key, 300);
        reactor->SetPressCallback([&reached](Window::ModeSet) {
            ++reached;
            return true;
        });
        return reactor;
    }
};

TEST_F(EditorClipboard, CopyCutPasteDeleteAndEscapeWorkOnTheSelection)
{
    NewModel("Tower", 8, 4, 6);
    AimAtModel();
    for (unsigned short x = 1; x <= 3; ++x)
    {
        PlaceCube(x, 0, 1);
    }
    auto& editor = TheEditor();
    auto& executor = *editor.GetCommandExecutor();
    int escapes = 0;
    int deletes = 0;
    auto escapeBehind = Behind(Window::Key::Escape, escapes);
    auto deleteBehind = Behind(Window::Key::Delete, deletes);

    // Nothing to drop, nothing to erase: both keys pass on.
    Key(SDLK_ESCAPE);
    Key(SDLK_DELETE);
    RunScript();
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(deletes, 1);

    // A drag with the select tool from one brick to another selects both.
    ChooseTool("/Select");
    DragBetween(Top({1, 0, 1}), Top({2, 0, 1}));
    EXPECT_EQ(editor.GetSelection()->Bricks().size(), 2u);
    Key(SDLK_ESCAPE);
    RunScript();
    EXPECT_EQ(editor.GetCurrentTool(), nullptr);
    EXPECT_EQ(escapes, 1);
    RunRefreshes();
    EXPECT_EQ(Option(Entry::Copy).GetState(), Editor::ButtonState::Normal);
    EXPECT_EQ(Option(Entry::Paste).GetState(), Editor::ButtonState::Disabled);
    Key(SDLK_c, {Window::Mode::LeftControl});
    RunScript();
    RunRefreshes();
    EXPECT_EQ(editor.GetClipboard()->Clones().size(), 2u);
    EXPECT_THAT(editor.GetSelection()->Bricks(), IsEmpty());
    EXPECT_EQ(Option(Entry::Paste).GetState(), Editor::ButtonState::Normal);

    // Paste: its tool current, the paste option pressed, every tool button released.
    ChooseTool("/Newvoxel");
    Key(SDLK_v, {Window::Mode::LeftControl});
    RunScript();
    EXPECT_NE(editor.GetCurrentTool(), nullptr);
    EXPECT_FALSE(Option(Entry::Paste).IsReleased());
    EXPECT_TRUE(AllToolButtonsReleased());
    // Left Ctrl is up again: a plain click pastes at the cell under the cursor, on the brick.
    ClickWorld(Top({3, 0, 1}));
    EXPECT_EQ(TheModel()->Bricks().size(), 5u);
    EXPECT_NE(BrickAt({3, 1, 1}), nullptr);
    EXPECT_NE(BrickAt({4, 1, 1}), nullptr);
    Key(SDLK_ESCAPE);
    RunScript();
    EXPECT_EQ(editor.GetCurrentTool(), nullptr);
    EXPECT_TRUE(Option(Entry::Paste).IsReleased());
    EXPECT_EQ(escapes, 1);
    const auto pasted = Picture("editor_paste");
    ASSERT_NE(pasted, nullptr);

    // Delete erases the selection as one undo step.
    editor.GetSelection()->SetMultipleSelectionMode(1);
    editor.GetSelection()->Add(BrickAt({1, 0, 1}));
    editor.GetSelection()->Add(BrickAt({3, 0, 1}));
    RunRefreshes();
    Picture("editor_selection");
    Key(SDLK_DELETE);
    RunScript();
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(BrickAt({1, 0, 1}), nullptr);
    EXPECT_EQ(BrickAt({3, 0, 1}), nullptr);
    Key(SDLK_z, {Window::Mode::LeftControl});
    RunScript();
    EXPECT_NE(BrickAt({1, 0, 1}), nullptr);
    EXPECT_NE(BrickAt({3, 0, 1}), nullptr);
    // Drawn again in the frame of the undo, each in its own look, as before the delete.
    const auto undone = Picture("editor_delete_undone");
    ASSERT_NE(undone, nullptr);
    for (const float x : {1.0f, 3.0f})
    {
        const auto cell = ::Test::CellPixels(Renderer(), {x, 0.0f, 1.0f}, undone->GetSize().m_x, undone->GetSize().m_y);
        EXPECT_EQ(::Test::DifferingPixels(*undone, *pasted, cell), 0) << "the brick at x = " << x;
    }

    // Cut erases what is selected and fills the clipboard.
    editor.GetSelection()->Clear();
    editor.GetSelection()->Add(BrickAt({3, 0, 1}));
    // The shortcut presses the option, which the refresh enables once something is selected.
    RunRefreshes();
    Key(SDLK_x, {Window::Mode::LeftControl});
    RunScript();
    EXPECT_EQ(BrickAt({3, 0, 1}), nullptr);
    EXPECT_EQ(editor.GetClipboard()->Clones().size(), 1u);

    // A click on empty space clears the selection as a step of the history: the undo after it
    // takes that step back, not the cut before it.
    editor.GetSelection()->Add(BrickAt({1, 0, 1}));
    ClickWorld(Floor(6, 0));
    EXPECT_THAT(editor.GetSelection()->Bricks(), IsEmpty());
    executor.Undo();
    EXPECT_EQ(BrickAt({3, 0, 1}), nullptr);

    escapeBehind = nullptr;
    deleteBehind = nullptr;
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

// How the paste tool is taken up: Ctrl+V makes it with left Ctrl down, the menu's option with it up.
enum class PasteBy
{
    Key,
    Menu,
};

class EditorPaste : public EditorTools, public testing::WithParamInterface<PasteBy>
{
protected:
    static Common::AlignedBox<int> CellBox(const Cell& cell)
    {
        return {{cell.m_x, cell.m_y, cell.m_z}, {cell.m_x, cell.m_y, cell.m_z}};
    }
};

TEST_P(EditorPaste, APlainClickPastesAtTheCellUnderTheCursorAndALeftCtrlClickAtTheHoveredBrick)
{
    NewModel("Yard", 8, 4, 8);
    AimAtModel();
    auto& editor = TheEditor();
    const std::vector<Cell> square = {{1, 0, 1}, {2, 0, 1}, {1, 0, 2}, {2, 0, 2}};
    editor.GetSelection()->SetMultipleSelectionMode(1);
    for (const Cell& cell : square)
    {
        PlaceCube(cell.m_x, cell.m_y, cell.m_z);
        editor.GetSelection()->Add(BrickAt(cell));
    }
    RunRefreshes();
    Key(SDLK_c, {Window::Mode::LeftControl});
    RunScript();
    RunRefreshes();
    ASSERT_EQ(editor.GetClipboard()->Clones().size(), 4u);

    if (GetParam() == PasteBy::Key)
    {
        Key(SDLK_v, {Window::Mode::LeftControl});
    }
    else
    {
        ClickOption(Entry::Paste);
    }
    RunScript();
    ASSERT_NE(editor.GetCurrentTool(), nullptr);

    // Over bare floor the preview shows where the square goes, and a click puts it there.
    const std::vector<Cell> onFloor = {{5, 0, 5}, {6, 0, 5}, {5, 0, 6}, {6, 0, 6}};
    MoveTo(Floor(5, 5));
    RunScript();
    RunRefreshes();
    const auto preview = Picture("editor_paste_preview");
    ASSERT_NE(preview, nullptr);
    // "Editor/PositionHighlightColor"
    const Common::Rgb newCell{255, 127, 0};
    for (const Cell& cell : onFloor)
    {
        EXPECT_GT(SculptorTest::LineAround(*preview, Renderer(), CellBox(cell), newCell), 20)
            << "cell " << cell.m_x << ", " << cell.m_z;
    }
    ClickWorld(Floor(5, 5));
    for (const Cell& cell : onFloor)
    {
        EXPECT_NE(BrickAt(cell), nullptr) << "cell " << cell.m_x << ", " << cell.m_z;
    }
    EXPECT_EQ(TheModel()->Bricks().size(), 8u);

    // With left Ctrl held the square's corner goes to the hovered brick's: over the old square's
    // far brick, not on top of it.
    Hold(SDLK_LCTRL);
    ClickWorld(Top({2, 0, 2}));
    LetGo(SDLK_LCTRL);
    RunScript();
    for (const Cell& cell : std::vector<Cell>{{3, 0, 2}, {2, 0, 3}, {3, 0, 3}})
    {
        EXPECT_NE(BrickAt(cell), nullptr) << "cell " << cell.m_x << ", " << cell.m_z;
    }
    EXPECT_EQ(BrickAt({2, 1, 2}), nullptr);
    EXPECT_EQ(TheModel()->Bricks().size(), 11u);

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EditorTest, EditorPaste, testing::Values(PasteBy::Key, PasteBy::Menu),
                         [](const testing::TestParamInfo<PasteBy>& info) {
                             return info.param == PasteBy::Key ? "CtrlV" : "MenuPaste";
                         });
} // namespace
} // namespace EditorTest
