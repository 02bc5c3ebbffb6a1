// The select and rotate tools in the running program: drags that select, with and without left
// Ctrl at the release, and clicks that turn bricks.
#include "InputProbe.h"
#include "commands/EraseBrickCommand.h"
#include "ToolStage.h"
#include "highlights/Selection.h"
#include "pictures/LineColors.h"
#include "tools/RotateBrickYMutator.h"
#include "tools/SelectBrickMutator.h"
#include "windows/ToolsWindow.h"

#include <bedrock/MessageTotem.h>
#include <blueprint/Blueprint.h>
#include <toolbelt/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing::UnorderedElementsAre;

class SelectRotateTools : public SculptorTest::ToolStage
{
protected:
    // The tools window, when shown, lies low on the left, away from the bricks.
    SelectRotateTools() : ToolStage("Editor/Position/Tools = {10,560}\n") {}

    std::vector<Model::IBrick*> Selected() { return Toolset().GetSelection()->Bricks(); }

    // Presses on the first brick's top, moves over the others and holds there: a drag under way.
    void DragOver(const std::vector<Model::IBrick*>& bricks)
    {
        MoveTo(Top(bricks.front()->GetPosition()));
        Settle();
        Press();
        for (const Model::IBrick* brick : bricks)
        {
            MoveTo(Top(brick->GetPosition()));
            Settle();
        }
    }
    void LetGoOfTheButton()
    {
        Release();
        Settle();
    }

    // Whether lines of the colour run along all four sides of the picture of the box's cells:
    // some within a few pixels of each side of the cells' pixel box.
    bool Surrounded(const Tools::IPixelArray& picture, const Common::AlignedBox<int>& box, const Common::Rgb& color) const
    {
        const auto size = picture.GetSize();
        const ::Test::PixelBox cells =
            ::Test::BoxPixels(Renderer(), {static_cast<float>(box.m_min.m_x), static_cast<float>(box.m_min.m_y), static_cast<float>(box.m_min.m_z)},
                              {box.m_max.m_x + 1.0f, box.m_max.m_y + 1.0f, box.m_max.m_z + 1.0f}, size.m_x, size.m_y);
        constexpr int Reach = 5;
        const ::Test::PixelBox sides[] = {
            {{cells.low.m_x - Reach, cells.low.m_y}, {cells.low.m_x + Reach, cells.high.m_y}},
            {{cells.high.m_x - Reach, cells.low.m_y}, {cells.high.m_x + Reach, cells.high.m_y}},
            {{cells.low.m_x, cells.low.m_y - Reach}, {cells.high.m_x, cells.low.m_y + Reach}},
            {{cells.low.m_x, cells.high.m_y - Reach}, {cells.high.m_x, cells.high.m_y + Reach}},
        };
        for (const auto& side : sides)
        {
            if (SculptorTest::LinePixels(picture, side, color) == 0)
            {
                return false;
            }
        }
        return true;
    }
};

TEST_F(SelectRotateTools, SelectTakesTheBricksADragReachesReplacingOrTogglingByTheModifiersAtRelease)
{
    Open({8, 8, 8});
    {
        Model::IBrick* a = Place({1, 0, 1});
        Model::IBrick* b = Place({2, 0, 1});
        Model::IBrick* c = Place({3, 0, 1});
        Model::IBrick* d = Place({3, 0, 4});
        // Three cells long: its position (0, 0, 3) lies left of a drag from a to d, its other cells inside.
        Model::IBrick* large = Place({0, 0, 3}, {200, 160, 40}, {3, 1, 1});
        Model::IBrick* e = Place({6, 0, 5});
        Settle();
        SculptorTest::InputProbe camera(Window::Button::Left);
        boost::intrusive_ptr<Editor::IMutator> tool = new Editor::SelectBrickMutator(&Toolset());

        // A click selects the brick alone.
        DragOver({e});
        LetGoOfTheButton();
        DragOver({b});
        LetGoOfTheButton();
        EXPECT_THAT(Selected(), testing::ElementsAre(b));

        // While the drag runs every brick it reaches is marked, and the camera input sees the
        // button held; the press and the release are the tool's.
        DragOver({a, c, d});
        const auto picture = Picture("select_drag");
        ASSERT_TRUE(picture);
        const Common::Rgb hover{0, 255, 127};
        for (const Model::IBrick* brick : {a, b, c, d, large})
        {
            EXPECT_TRUE(Surrounded(*picture, brick->GetBox(), hover)) << "brick at x " << brick->GetPosition().m_x << ", z "
                                                                      << brick->GetPosition().m_z;
        }
        EXPECT_FALSE(Surrounded(*picture, e->GetBox(), hover));
        EXPECT_GT(camera.Holds(), 0);
        LetGoOfTheButton();
        EXPECT_THAT(Selected(), UnorderedElementsAre(a, b, c, d, large));
        EXPECT_EQ(camera.Presses() + camera.Releases(), 0);

        // Left Ctrl at the release toggles: c and d leave, e joins.
        Hold(SDLK_LCTRL);
        DragOver({c, e});
        LetGoOfTheButton();
        LetGo(SDLK_LCTRL);
        Settle();
        EXPECT_THAT(Selected(), UnorderedElementsAre(a, b, large, e));

        // A drag begun with left Ctrl and let go of without it replaces.
        Hold(SDLK_LCTRL);
        DragOver({a, b});
        LetGo(SDLK_LCTRL);
        Settle();
        LetGoOfTheButton();
        EXPECT_THAT(Selected(), UnorderedElementsAre(a, b));

        // A press beside the bricks starts no drag; the camera input has it all.
        MoveTo(Floor(6, 7));
        Settle();
        Press();
        MoveTo(Top(d->GetPosition()));
        Settle();
        LetGoOfTheButton();
        EXPECT_THAT(Selected(), UnorderedElementsAre(a, b));
        EXPECT_EQ(camera.Presses(), 1);
        EXPECT_EQ(camera.Releases(), 1);

        // A press on a window is the user interface's: dragging its title bar onto the bricks
        // and letting go there selects nothing.
        Editor::ToolsWindow& tools = *Toolset().GetToolsWindow();
        Windows().Show(&tools, 0);
        tools.GetWidget()->Show();
        Settle();
        bool dragging = false;
        MoveTo(60, 570);
        Press();
        MoveTo(Top(d->GetPosition()));
        Observe([&] { dragging = Vyko::Singleton<Common::SMessageTotem>::Instance()->DragActive.Read(); });
        Release();
        RunScript();
        RunUntil([] { return !Vyko::Singleton<Common::SMessageTotem>::Instance()->DragActive.Read(); });
        Settle();
        EXPECT_TRUE(dragging);
        EXPECT_THAT(Selected(), UnorderedElementsAre(a, b));
        EXPECT_EQ(camera.Presses(), 1);
        Windows().Close(tools.GetWidget()->GetId());
        Settle();

        tool.reset();
        DragOver({d});
        LetGoOfTheButton();
        EXPECT_THAT(Selected(), UnorderedElementsAre(a, b));
        EXPECT_EQ(camera.Presses(), 2);
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(SelectRotateTools, TheMarksOfADragFollowEditsMadeWhileTheButtonIsHeld)
{
    Open({8, 8, 8});
    {
        // Apart, so that no mark's lines run beside another brick's cells.
        Model::IBrick* a = Place({1, 0, 1});
        Model::IBrick* b = Place({3, 0, 1});
        Model::IBrick* c = Place({5, 0, 1});
        const Common::AlignedBox<int> bCells = b->GetBox();
        Toolset().Executor().Execute(Editor::MakeEraseBrickCommand(*b, TheModel()));
        Settle();
        boost::intrusive_ptr<Editor::IMutator> tool = new Editor::SelectBrickMutator(&Toolset());
        const Common::Rgb hover{0, 255, 127};
        const auto drawn = [this](const std::string& name) {
            Settle();
            return Picture(name);
        };

        // The undo of the erase brings b back inside a drag that stands still: it is marked too.
        DragOver({a, c});
        Toolset().Executor().Undo();
        b = TheModel().BrickAt({3, 0, 1});
        ASSERT_NE(b, nullptr);
        const auto undone = drawn("select_drag_undo");
        ASSERT_TRUE(undone);
        EXPECT_TRUE(Surrounded(*undone, bCells, hover));

        // Erased again under the held button, it loses its mark; the others keep theirs.
        Toolset().Executor().Execute(Editor::MakeEraseBrickCommand(*b, TheModel()));
        const auto erased = drawn("select_drag_erase");
        ASSERT_TRUE(erased);
        EXPECT_FALSE(Surrounded(*erased, bCells, hover));
        EXPECT_TRUE(Surrounded(*erased, a->GetBox(), hover));
        EXPECT_TRUE(Surrounded(*erased, c->GetBox(), hover));
        LetGoOfTheButton();
        EXPECT_THAT(Selected(), UnorderedElementsAre(a, c));
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(SelectRotateTools, RotateTurnsTheClickedBrickAQuarterAboutYAsOneUndoStepPerClick)
{
    Open({8, 8, 8});
    {
        Model::IBrick* wedge = Place({3, 0, 3}, {120, 90, 200}, {1, 1, 1}, Model::BrickKind::Wedge);
        Settle();
        SculptorTest::InputProbe camera(Window::Button::Left);
        boost::intrusive_ptr<Editor::IMutator> tool = new Editor::RotateBrickYMutator(&TheModel(), &Toolset());
        const auto click = [this](const WorldPoint& point) {
            MoveTo(point);
            Settle();
            Press();
            Release();
            Settle();
        };

        std::vector<Model::IBrick::Orientation> seen;
        for (int turn = 0; turn < 2; ++turn)
        {
            click(Top(wedge->GetPosition()));
            seen.push_back(wedge->GetOrientation());
        }
        Toolset().Executor().Undo();
        seen.push_back(wedge->GetOrientation());
        Toolset().Executor().Undo();
        seen.push_back(wedge->GetOrientation());
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        using Turns = Model::IBrick::Orientation;
        EXPECT_THAT(seen, testing::ElementsAre(Turns{0, 1, 0}, Turns{0, 2, 0}, Turns{0, 1, 0}, Turns{0, 0, 0}));
        EXPECT_EQ(camera.Presses(), 0);

        click(Floor(6, 6));
        EXPECT_EQ(camera.Presses(), 1);
        EXPECT_FALSE(Toolset().Executor().CanUndo());

        tool.reset();
        click(Top(wedge->GetPosition()));
        EXPECT_EQ(camera.Presses(), 2);
        EXPECT_EQ(wedge->GetOrientation(), (Turns{0, 0, 0}));
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
