// The commands over the selection and the clipboard: emptying the selection, erasing the selected
// bricks, copying and cutting them.
#include "CommandServices.h"
#include "commands/ClearSelectionCommand.h"
#include "commands/Clipboard.h"
#include "commands/CopyToClipboardCommand.h"
#include "commands/CutToClipboardCommand.h"
#include "commands/EraseSelectedBricksCommand.h"
#include "highlights/Selection.h"

#include <testsupport/Printers.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Box = Common::AlignedBox<int>;
using Bricks = std::vector<Model::IBrick*>;

class SelectionCommands : public SculptorTest::CommandServices
{
protected:
    // Orders bricks by address; the tests compare the selection's bricks against this order, so
    // they rely on the selection listing its bricks that way.
    static Bricks Sorted(Bricks bricks)
    {
        std::sort(bricks.begin(), bricks.end());
        return bricks;
    }

    // The clipboard's copies as records, which must not be the bricks themselves.
    std::vector<::Test::BrickRecord> ClipboardContents(const Bricks& originals) const
    {
        std::vector<::Test::BrickRecord> records;
        for (const auto& clone : m_clipboard->Clones())
        {
            // Each clone must be a separate object, since records alone would also match if the
            // clipboard held the originals.
            EXPECT_EQ(std::find(originals.begin(), originals.end(), clone.get()), originals.end());
            // The effects come as a pair of iterators and are copied into a map so the records
            // compare by value.
            const auto [first, last] = clone->Effects();
            records.push_back({clone->GetKind(), clone->GetPosition(), clone->GetSize(), clone->GetOrientation(),
                               clone->GetColor(), Model::IBrick::EffectMap(first, last), clone->GetGradient()});
        }
        return records;
    }
};

TEST_F(SelectionCommands, ClearingTheSelectionAndUndoingBothLeaveItEmpty)
{
    // With nothing selected, the factory gives a null command instead of a clearing one.
    EXPECT_TRUE(Is<Vyko::NullCommand>(Editor::MakeClearSelectionCommand(*m_selection)));
    Select({Place({1, 1, 1}), Place({2, 2, 2})});

    Execute(Editor::MakeClearSelectionCommand(*m_selection));
    EXPECT_TRUE(m_selection->Bricks().empty());
    // The brick selected after the clear is dropped by the undo, and the two bricks selected
    // before are not brought back.
    Select({m_model->BrickAt({1, 1, 1})});
    m_executor.Undo();
    EXPECT_TRUE(m_selection->Bricks().empty());
}

TEST_F(SelectionCommands, ErasingTwoSelectedBricksAndUndoingBringsBothBackUnselected)
{
    Model::IBrick* first = Place({1, 1, 1}, {2, 2, 2});
    Model::IBrick* second = Place({5, 5, 5});
    Place({8, 8, 8});
    const auto before = Contents(*m_model);
    Select({first, second});

    Execute(new Editor::EraseSelectedBricksCommand(*m_selection, *m_model));
    EXPECT_EQ(m_model->Bricks().size(), 1u);
    EXPECT_TRUE(m_selection->Bricks().empty());

    m_executor.Undo();
    EXPECT_EQ(Contents(*m_model), before);
    // The undo puts back the same brick object, not a copy; the brick at (1, 1, 1) is two cells
    // wide, so it is also found at (2, 2, 2).
    EXPECT_EQ(m_model->BrickAt({2, 2, 2}), first);
    EXPECT_TRUE(m_selection->Bricks().empty());

    m_executor.Redo();
    EXPECT_EQ(m_model->Bricks().size(), 1u);
}

TEST_F(SelectionCommands, CopyingFillsTheClipboardWithClonesAndUndoSelectsTheBricksAgain)
{
    // Orientation, gradient and an effect are set so the record comparison covers each attribute a
    // clone has to carry.
    Model::IBrick* cone = Place({0, 1, 2}, {1, 1, 1}, {1, 2, 3}, Model::BrickKind::Cone);
    cone->SetOrientation({1, 2, 3});
    cone->SetGradient({-1, 0, 2});
    cone->SetEffect(Sfx::EffectKind::Translucency, 300);
    const Bricks selected = Sorted({cone, Place({4, 4, 4}, {2, 1, 1}), Place({2, 7, 3})});
    // This brick is already in the clipboard, so a count of three afterwards shows that copying
    // replaces the earlier content.
    m_clipboard->Add(*Place({9, 9, 9}));
    Select(selected);

    Execute(Editor::MakeCopyToClipboardCommand(m_toolset));
    ASSERT_EQ(m_clipboard->Clones().size(), 3u);
    // The brick at (4, 4, 4), two cells long in x, reaches x = 5; the one at (2, 7, 3) sets y = 7;
    // the one at (4, 4, 4) sets z = 4.
    EXPECT_EQ(m_clipboard->GetBox(), (Box{{0, 1, 2}, {5, 7, 4}}));
    std::vector<::Test::BrickRecord> originals;
    for (const Model::IBrick* brick : selected)
    {
        const auto [first, last] = brick->Effects();
        originals.push_back({brick->GetKind(), brick->GetPosition(), brick->GetSize(), brick->GetOrientation(),
                             brick->GetColor(), Model::IBrick::EffectMap(first, last), brick->GetGradient()});
    }
    EXPECT_EQ(ClipboardContents(selected), originals) << "in the selection's order";
    EXPECT_TRUE(m_selection->Bricks().empty());
    // Copying leaves the model untouched, including the brick whose clone was in the clipboard.
    EXPECT_EQ(m_model->Bricks().size(), 4u);

    m_executor.Undo();
    EXPECT_EQ(m_selection->Bricks(), selected);
    EXPECT_TRUE(m_clipboard->Clones().empty());
    EXPECT_EQ(m_clipboard->GetBox(), std::nullopt) << "the earlier content is not brought back";
}

// The bricks copied are those selected at the first run, whatever is selected at a redo.
TEST_F(SelectionCommands, ARedoCopiesTheBricksOfTheFirstRun)
{
    Model::IBrick* copied = Place({1, 1, 1});
    Select({copied});
    Execute(Editor::MakeCopyToClipboardCommand(m_toolset));
    m_executor.Undo();

    Select({Place({3, 3, 3})});
    m_executor.Redo();
    // The clone is of the brick at (1, 1, 1), not of the brick at (3, 3, 3) selected before the
    // redo.
    ASSERT_EQ(m_clipboard->Clones().size(), 1u);
    EXPECT_EQ(m_clipboard->Clones().front()->GetPosition(), (Model::IModel::Cell{1, 1, 1}));
}

TEST_F(SelectionCommands, CuttingCopiesAndErasesAndUndoBringsTheBricksBackSelected)
{
    const Bricks selected = Sorted({Place({1, 1, 1}), Place({3, 1, 1}, {1, 2, 1})});
    Place({6, 6, 6});
    const auto before = Contents(*m_model);
    Select(selected);

    Execute(new Editor::CutToClipboardCommand(m_toolset, *m_model));
    EXPECT_EQ(m_clipboard->Clones().size(), 2u);
    // The second brick stands at (3, 1, 1) and is two cells tall, so the box reaches y = 2.
    EXPECT_EQ(m_clipboard->GetBox(), (Box{{1, 1, 1}, {3, 2, 1}}));
    EXPECT_EQ(m_model->Bricks().size(), 1u);
    EXPECT_TRUE(m_selection->Bricks().empty());

    m_executor.Undo();
    EXPECT_EQ(Contents(*m_model), before);
    // Unlike the undo of an erase, the undo of a cut selects the bricks again.
    EXPECT_EQ(m_selection->Bricks(), selected);
    EXPECT_TRUE(m_clipboard->Clones().empty());
}

TEST_F(SelectionCommands, CuttingWithNothingSelectedEmptiesTheClipboardAndErasesNothing)
{
    // The clipboard holds something before the cut, so the test can show that a cut with nothing
    // selected still empties it.
    m_clipboard->Add(*Place({2, 2, 2}));
    const auto before = Contents(*m_model);

    Execute(new Editor::CutToClipboardCommand(m_toolset, *m_model));
    EXPECT_TRUE(m_clipboard->Clones().empty());
    EXPECT_EQ(m_clipboard->GetBox(), std::nullopt);
    EXPECT_EQ(Contents(*m_model), before);
}
} // namespace
