// Strokes of the erase, paint and shade tools in the whole editor on the fake clock, broken off
// while the button is still held: by an undo (Ctrl+Z), by Escape, by a paste (Ctrl+V), and a
// release under left Shift. However a stroke ends it is one step of the history, and undo and redo
// walk the history to its start and back through exactly the models its steps left. Beside them:
// a press acts where the pointer is at the press, and no step of the history runs after Exit.
#include "EditorStage.h"
#include "ModelContents.h"

#include "commands/Clipboard.h"

#include <testsupport/SdlEvents.h>
#include <toolbelt/CommandExecutor.h>
#include <trellis/Rectangular.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace EditorTest
{
namespace
{
namespace Entry = Editor::MainMenuEntry;
using Cell = Model::IModel::Cell;
using SculptorTest::Contents;
using std::chrono::milliseconds;
using testing::IsEmpty;

class StrokeHistory : public EditorStage
{
protected:
    // Each frame, and each dispatch of input, is 100 ms of the fake clock: the brick query and the
    // menu refresh at every frame, and the erase tool takes a brick every few.
    StrokeHistory() : EditorStage(Dialogs::Fake, "Window/Input/PollRate = 10\n", Clock::Fake) {}

    static Vyko::CommandExecutor& Executor() { return *TheEditor().GetCommandExecutor(); }

    // Four cubes in a row along x at z = 1 of the new model, each one step of the history.
    void RowOfCubes(const Common::Rgb& color)
    {
        ASSERT_FALSE(Executor().CanUndo());
        AimAtModel();
        Filed();
        for (unsigned short x = 1; x <= 4; ++x)
        {
            PlaceCube(x, 0, 1, color);
            Filed();
        }
        RunUntilOptionIs(Entry::Undo, Editor::ButtonState::Normal);
    }

    // The history as the models its steps leave, the new model's first: a step was filed.
    void Filed()
    {
        m_done.push_back(Contents(*TheModel()));
        m_undone.clear();
    }

    // Pressed on the first cube's top and held across the others, long enough on each for the
    // tools' pace.
    void StrokeAcross(const std::vector<Cell>& cells, Uint8 button)
    {
        AimAtModel();
        MoveTo(Top(cells.front()));
        RunScript();
        RunRefreshes();
        Press(button);
        RunScript();
        RunFor(milliseconds(500));
        for (std::size_t i = 1; i < cells.size(); ++i)
        {
            MoveTo(Top(cells[i]));
            RunScript();
            RunFor(milliseconds(500));
        }
        EXPECT_NE(Contents(*TheModel()), m_done.back()) << "the stroke changed nothing";
        EXPECT_TRUE(Executor().HasOpenStep());
    }

    // The button comes up after the stroke was broken off: it changes nothing more.
    void LetGoOfTheButton(Uint8 button)
    {
        Release(button);
        RunScript();
        RunRefreshes();
        EXPECT_EQ(Contents(*TheModel()), m_done.back());
        EXPECT_FALSE(Executor().HasOpenStep());
    }

    // Through the editor's history, to its start and back to its end, with the model each step
    // left after every step.
    void WalkTheHistory()
    {
        while (!m_undone.empty())
        {
            Executor().Redo();
            m_done.push_back(m_undone.back());
            m_undone.pop_back();
            ASSERT_EQ(Contents(*TheModel()), m_done.back()) << "redoing what was undone";
        }
        for (std::size_t step = m_done.size() - 1; step > 0; --step)
        {
            ASSERT_TRUE(Executor().CanUndo()) << "step " << step;
            Executor().Undo();
            ASSERT_EQ(Contents(*TheModel()), m_done[step - 1]) << "undoing step " << step;
        }
        EXPECT_FALSE(Executor().CanUndo());
        for (std::size_t step = 1; step < m_done.size(); ++step)
        {
            ASSERT_TRUE(Executor().CanRedo()) << "step " << step;
            Executor().Redo();
            ASSERT_EQ(Contents(*TheModel()), m_done[step]) << "redoing step " << step;
        }
        EXPECT_FALSE(Executor().CanRedo());
    }

    // The tool's stroke broken off by each of Ctrl+Z, Escape and Ctrl+V with its button held, and
    // ended by a release under left Shift, over a row of cubes of the colour.
    void BreakOffStrokes(const std::string& tool, Uint8 button)
    {
        TheEditor().GetClipboard()->Add(*BrickAt({1, 0, 1}));
        RunUntilOptionIs(Entry::Paste, Editor::ButtonState::Normal);

        // Ctrl+Z: the stroke so far is filed and taken back at once, not the placing of the cube
        // it began on.
        ChooseTool(tool);
        StrokeAcross({{4, 0, 1}, {3, 0, 1}}, button);
        Filed();
        Key(SDLK_z, {Window::Mode::LeftControl});
        RunScript();
        m_undone.push_back(m_done.back());
        m_done.pop_back();
        EXPECT_EQ(Contents(*TheModel()), m_done.back()) << "Ctrl+Z";
        LetGoOfTheButton(button);

        // Escape: the tool goes, and its stroke is filed as it stands.
        StrokeAcross({{4, 0, 1}, {3, 0, 1}}, button);
        Filed();
        Key(SDLK_ESCAPE);
        RunScript();
        EXPECT_EQ(TheEditor().GetCurrentTool(), nullptr);
        LetGoOfTheButton(button);

        // Ctrl+V: the paste tool takes the stroke's tool's place.
        ChooseTool(tool);
        StrokeAcross({{2, 0, 1}}, button);
        Filed();
        Key(SDLK_v, {Window::Mode::LeftControl});
        RunScript();
        EXPECT_FALSE(Option(Entry::Paste).IsReleased());
        LetGoOfTheButton(button);
        Key(SDLK_ESCAPE);
        RunScript();

        // Left Shift taken up before the release: the release still ends the stroke.
        ChooseTool(tool);
        StrokeAcross({{1, 0, 1}}, button);
        Hold(SDLK_LSHIFT);
        Release(button);
        LetGo(SDLK_LSHIFT);
        RunScript();
        EXPECT_FALSE(Executor().HasOpenStep()) << "the release under Shift";
        Filed();

        WalkTheHistory();
        ShutDown();
        EXPECT_THAT(Log().Errors(), IsEmpty());
    }

    // The pointer moved there and the left button pressed in one dispatch, before any refresh of
    // the brick query has seen the move.
    void MoveAndPress(const WorldPoint& point)
    {
        Then([point] {
            const auto size = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
            const auto pixel = ::Test::PixelOf(Renderer(), point, size.m_x, size.m_y);
            ::Test::SendEvent(::Test::MouseMotionEvent(pixel.m_x, pixel.m_y));
            ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, true));
        });
        Release();
        RunScript();
        RunRefreshes();
    }

    // Resting on the first point long enough for the query to see it, then at once to the second.
    void RestThenPressAt(const WorldPoint& rest, const WorldPoint& press)
    {
        MoveTo(rest);
        RunScript();
        RunRefreshes();
        MoveAndPress(press);
    }

    std::vector<::Test::ModelRecord> m_done;
    std::vector<::Test::ModelRecord> m_undone;
};

TEST_F(StrokeHistory, AnEraseStrokeBrokenOffIsOneStepOfTheHistory)
{
    NewModel("Strokes", 8, 4, 6);
    RowOfCubes({200, 40, 40});
    BreakOffStrokes("/Erase", SDL_BUTTON_LEFT);
}

TEST_F(StrokeHistory, APaintStrokeBrokenOffIsOneStepOfTheHistory)
{
    NewModel("Strokes", 8, 4, 6);
    RowOfCubes({200, 40, 40});
    ASSERT_NE(CurrentColor(), (Common::Rgb{200, 40, 40}));
    BreakOffStrokes("/Paint", SDL_BUTTON_LEFT);
}

TEST_F(StrokeHistory, AShadeStrokeBrokenOffIsOneStepOfTheHistory)
{
    NewModel("Strokes", 8, 4, 6);
    // One shade lighter, so the current colour has a darker one below it.
    Key(SDLK_a);
    RunScript();
    const Common::Rgb color = CurrentColor();
    RowOfCubes(color);
    BreakOffStrokes("/Shade", SDL_BUTTON_LEFT);
}

// An opened model has bricks but no history: its first stroke is all Ctrl+Z can take back, and it
// does so with the button still held, though nothing was filed before the stroke began.
TEST_F(StrokeHistory, TheFirstStrokeOfAHistoryIsUndoneWhileItsButtonIsHeld)
{
    NewModel("Opened", 8, 4, 6);
    AimAtModel();
    PlaceCube(1, 0, 1);
    PlaceCube(2, 0, 1);
    Executor().Clear();
    RunUntilOptionIs(Entry::Undo, Editor::ButtonState::Disabled);
    Filed();

    ChooseTool("/Erase");
    StrokeAcross({{2, 0, 1}, {1, 0, 1}}, SDL_BUTTON_LEFT);
    RunUntilOptionIs(Entry::Undo, Editor::ButtonState::Normal);
    Key(SDLK_z, {Window::Mode::LeftControl});
    RunScript();
    EXPECT_EQ(Contents(*TheModel()), m_done.back());
    LetGoOfTheButton(SDL_BUTTON_LEFT);
    EXPECT_TRUE(Executor().CanRedo());

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

TEST_F(StrokeHistory, APressActsWhereThePointerIsAtThePress)
{
    NewModel("Press", 8, 4, 6);
    AimAtModel();
    for (const Cell& cell : {Cell{2, 0, 1}, Cell{5, 0, 1}, Cell{2, 0, 4}, Cell{5, 0, 4}})
    {
        PlaceCube(cell.m_x, cell.m_y, cell.m_z, {200, 40, 40});
    }
    RunRefreshes();

    ChooseTool("/Newvoxel");
    RestThenPressAt(Floor(1, 3), Floor(6, 3));
    EXPECT_NE(BrickAt({6, 0, 3}), nullptr);
    EXPECT_EQ(BrickAt({1, 0, 3}), nullptr);

    ChooseTool("/Erase");
    RestThenPressAt(Top({2, 0, 1}), Top({5, 0, 1}));
    EXPECT_EQ(BrickAt({5, 0, 1}), nullptr);
    EXPECT_NE(BrickAt({2, 0, 1}), nullptr);

    ChooseTool("/Paint");
    const Common::Rgb color = CurrentColor();
    ASSERT_NE(color, (Common::Rgb{200, 40, 40}));
    RestThenPressAt(Top({2, 0, 4}), Top({5, 0, 4}));
    EXPECT_EQ(BrickAt({5, 0, 4})->GetColor(), color);
    EXPECT_EQ(BrickAt({2, 0, 4})->GetColor(), (Common::Rgb{200, 40, 40}));

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

// Exit drops the model and the selection the history's commands point into: an undo reaching the
// editor in the same dispatch as the click on Exit finds nothing to run.
TEST_F(StrokeHistory, NoStepOfTheHistoryRunsAfterExit)
{
    NewModel("Exit", 8, 4, 6);
    PlaceCube(1, 0, 1);
    PlaceCube(2, 0, 1);
    RunUntilOptionIs(Entry::Undo, Editor::ButtonState::Normal);

    Then([] {
        const auto* exit = dynamic_cast<const Ui::IRectangular*>(FindShownWidget(OptionName(Entry::Exit)));
        ASSERT_NE(exit, nullptr);
        const auto at = exit->GetPosition();
        const auto size = exit->GetSize();
        ::Test::SendEvent(::Test::MouseMotionEvent(at.m_x + size.m_x / 2, at.m_y + size.m_y / 2));
        ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, true));
        ::Test::SendEvent(::Test::MouseButtonEvent(SDL_BUTTON_LEFT, false));
        ::Test::SendEvent(::Test::KeyEvent(SDLK_LCTRL, true));
        ::Test::SendEvent(::Test::KeyEvent(SDLK_z, true));
        ::Test::SendEvent(::Test::KeyEvent(SDLK_z, false));
        ::Test::SendEvent(::Test::KeyEvent(SDLK_LCTRL, false));
    });
    RunUntilQuit();

    EXPECT_EQ(TheEditor().GetDocument(), nullptr);
    EXPECT_FALSE(Executor().CanUndo());
    EXPECT_FALSE(Executor().CanRedo()) << "an undo ran after Exit";
    for (const std::int32_t entry : {Entry::Undo, Entry::Redo, Entry::Save, Entry::Paste})
    {
        EXPECT_EQ(Option(entry).GetState(), Editor::ButtonState::Disabled) << OptionName(entry);
    }

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}
} // namespace
} // namespace EditorTest
