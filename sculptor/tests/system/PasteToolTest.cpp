// The paste tool in the running program: its preview and what a click pastes where the clipboard
// sticks out of the model, over bricks, at the hovered brick with left Ctrl, with an empty
// clipboard, and a large brick over small ones undone in one step.
#include "InputProbe.h"
#include "ToolStage.h"
#include "base/EditorSettings.h"
#include "commands/CopyToClipboardCommand.h"
#include "tools/MutatorSupport.h"
#include "tools/PasteBricksMutator.h"

#include <blueprint/Blueprint.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using Editor::PasteBricksMutator;

const Common::Rgb NewColor{255, 127, 0};
const Common::Rgb ReplaceColor{255, 64, 0};
const Common::Rgb OutOfModelColor{192, 192, 0};
const Common::Rgb Red{200, 0, 0};
const Common::Rgb Green{0, 160, 0};
const Common::Rgb Blue{0, 0, 120};
const Common::Rgb White{255, 255, 255};

class PasteTool : public SculptorTest::ToolStage
{
protected:
    boost::intrusive_ptr<PasteBricksMutator> MakeTool() { return new PasteBricksMutator(&Toolset(), &TheModel()); }
    int BrickCount() { return static_cast<int>(TheModel().Bricks().size()); }

    // Three bricks in a row along x, cells 0, 1 and 3 of row z = 7, copied and then erased.
    void CopyThree()
    {
        auto& selection = *Toolset().GetSelection();
        selection.SetMultipleSelectionMode(1);
        selection.Clear();
        selection.Add(Place({0, 0, 7}, Red));
        selection.Add(Place({1, 0, 7}, Green));
        selection.Add(Place({3, 0, 7}, Blue));
        Toolset().Executor().Execute(Editor::MakeCopyToClipboardCommand(Toolset()));
        for (const unsigned short x : {0, 1, 3})
        {
            TheModel().RemoveBrick({x, 0, 7});
        }
        Toolset().Executor().Clear();
        ASSERT_EQ(Toolset().GetClipboard()->Clones().size(), 3u);
    }

    bool Holds(const Cell& cell, const Common::Rgb& color)
    {
        const Model::IBrick* brick = TheModel().BrickAt(cell);
        return brick != nullptr && brick->GetColor() == color && brick->GetPosition() == cell;
    }
};

TEST_F(PasteTool, OnlyBricksThatFitArePastedAndThePreviewShowsNewReplacedAndLeftOutCells)
{
    Open({8, 8, 8});
    {
        CopyThree();
        const Model::IBrick* standing = Place({7, 0, 2}, White);
        const auto tool = MakeTool();

        // From cell 6 the row reaches 6, 7 and 9: the last sticks out, the second lands on a brick.
        MoveTo(Floor(6, 2));
        Settle();
        const auto picture = Picture("paste_preview");
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(LineAround(*picture, CellBox({6, 0, 2}), NewColor), 20);
        EXPECT_GT(LineAround(*picture, CellBox({7, 0, 2}), ReplaceColor), 20);
        EXPECT_GT(LineAround(*picture, CellBox({9, 0, 2}), OutOfModelColor), 20);
        EXPECT_EQ(LineAround(*picture, CellBox({9, 0, 2}), NewColor), 0);

        Click(Floor(6, 2));
        Settle();
        EXPECT_TRUE(Holds({6, 0, 2}, Red));
        EXPECT_TRUE(Holds({7, 0, 2}, Green));
        EXPECT_EQ(BrickCount(), 2);
        Toolset().Executor().Undo();
        EXPECT_EQ(TheModel().BrickAt({7, 0, 2}), standing);
        EXPECT_EQ(BrickCount(), 1);
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(PasteTool, LeftCtrlPastesAtTheHoveredBrickAndWithoutOneNowhere)
{
    Open({8, 8, 8});
    {
        CopyThree();
        SculptorTest::InputProbe camera(Window::Button::Left);
        const Model::IBrick* hovered = Place({2, 0, 4}, White);
        const auto tool = MakeTool();

        Hold(SDLK_LCTRL);
        MoveTo(Top({2, 0, 4}));
        Settle();
        ASSERT_EQ(Editor::FreshHoveredBrick(Toolset()), hovered);
        // The preview stands on the hovered brick's corner: over it, and in the free cells beside.
        {
            const auto picture = Picture("paste_preview_hovered");
            ASSERT_NE(picture, nullptr);
            EXPECT_GT(LineAround(*picture, CellBox({2, 0, 4}), ReplaceColor), 20);
            EXPECT_GT(LineAround(*picture, CellBox({3, 0, 4}), NewColor), 20);
            EXPECT_GT(LineAround(*picture, CellBox({5, 0, 4}), NewColor), 20);
        }
        Click(Top({2, 0, 4}));
        Settle();
        EXPECT_TRUE(Holds({2, 0, 4}, Red));
        EXPECT_TRUE(Holds({3, 0, 4}, Green));
        EXPECT_TRUE(Holds({5, 0, 4}, Blue));
        EXPECT_EQ(camera.Presses(), 0);

        // Over bare floor with left Ctrl there is nothing to paste at.
        Toolset().Executor().Clear();
        MoveTo(Floor(6, 1));
        Settle();
        Click(Floor(6, 1));
        Settle();
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        EXPECT_EQ(camera.Presses(), 1);

        // With left Shift as well no binding fires.
        Hold(SDLK_LSHIFT);
        Click(Top({2, 0, 4}));
        LetGo(SDLK_LSHIFT);
        LetGo(SDLK_LCTRL);
        Settle();
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        EXPECT_EQ(camera.Presses(), 2);

        // Left Ctrl up again: the cursor's cell is the target once more.
        Click(Floor(0, 1));
        Settle();
        EXPECT_TRUE(Holds({0, 0, 1}, Red));
        EXPECT_TRUE(Holds({1, 0, 1}, Green));
        EXPECT_TRUE(Holds({3, 0, 1}, Blue));
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(PasteTool, AnEmptyClipboardStoresAnEmptyStepAndALargeBrickOverSmallOnesIsUndoneInOne)
{
    Open({8, 8, 8});
    {
        const auto tool = MakeTool();
        MoveTo(Floor(1, 1));
        Settle();
        Click(Floor(1, 1));
        Settle();
        EXPECT_EQ(BrickCount(), 0);
        ASSERT_TRUE(Toolset().Executor().CanUndo());
        Toolset().Executor().Undo();
        EXPECT_FALSE(Toolset().Executor().CanUndo());

        auto large = Vyko::Singleton<Model::SBlueprint>::Instance()->NewBrick(Model::BrickKind::Cube);
        large->SetSize({2, 2, 2});
        large->SetColor(Blue);
        Toolset().GetClipboard()->Add(*large);
        // Inside the large brick's cells from (1, 0, 1), behind the cell the cursor is on.
        const Model::IBrick* first = Place({2, 0, 2}, White);
        const Model::IBrick* second = Place({1, 1, 2}, Red);
        MoveTo(Floor(1, 1));
        Settle();
        Click(Floor(1, 1));
        Settle();
        EXPECT_EQ(BrickCount(), 1);
        EXPECT_TRUE(Holds({1, 0, 1}, Blue));
        EXPECT_EQ(TheModel().BrickAt({2, 1, 2}), TheModel().BrickAt({1, 0, 1}));

        Toolset().Executor().Undo();
        EXPECT_FALSE(Toolset().Executor().CanUndo());
        EXPECT_EQ(BrickCount(), 2);
        EXPECT_EQ(TheModel().BrickAt({2, 0, 2}), first);
        EXPECT_EQ(TheModel().BrickAt({1, 1, 2}), second);
    }
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
