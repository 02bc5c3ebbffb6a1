// The commands that change the model as a whole: its name, its size and its resolution.
#include "CommandServices.h"
#include "commands/ChangeModelNameCommand.h"
#include "commands/ChangeModelSizeCommand.h"
#include "commands/DoubleResolutionCommand.h"
#include "document/Document.h"

#include <testsupport/Printers.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace
{
using Box = Common::AlignedBox<int>;
using Cell = Model::IModel::Cell;

// Adds to the shared command services a set of the model versions seen so far; a set drops
// repeats, so its size counts how many different versions the noted steps produced.
class ModelCommands : public SculptorTest::CommandServices
{
protected:
    // Each version the model shows, to check every step stamped a new one.
    void NoteVersion() { m_versions.insert(m_model->GetVersion()); }

    // A step that left the version unchanged adds nothing here, so a count below the number of
    // notes shows that some step stamped no new version.
    std::set<std::uint64_t> m_versions;
};

TEST_F(ModelCommands, RenamingSwapsNamesWithANewVersionAtEachStep)
{
    NoteVersion();
    Execute(new Editor::ChangeModelNameCommand(*m_model, "Tower"));
    EXPECT_EQ(m_model->GetName(), "Tower");
    NoteVersion();
    // Undo brings back the fixture model's first name, but the next note expects a version that
    // differs from the starting one, not the starting version again.
    m_executor.Undo();
    EXPECT_EQ(m_model->GetName(), "Model");
    NoteVersion();
    m_executor.Redo();
    EXPECT_EQ(m_model->GetName(), "Tower");
    NoteVersion();

    // Four notes (before, after execute, after undo, after redo) must give four different
    // versions: each of the three steps stamps its own.
    EXPECT_EQ(m_versions.size(), 4u);
}

TEST_F(ModelCommands, ShrinkingErasesTheBricksLeftOutsideAndUndoRestoresSizeAndBricks)
{
    Place({9, 0, 0});
    // This brick starts at x 3 and spans three cells, covering x 3 to 5, so x 5 lies past the
    // 5-wide box (x 0 to 4), although its minimum corner lies inside.
    Place({3, 3, 3}, {3, 1, 1});
    Place({1, 1, 1});
    const auto before = Contents(*m_model);

    // Only x shrinks, from 10 to 5; the brick at x 9 lies wholly outside and the one at (1, 1, 1)
    // wholly inside.
    Execute(new Editor::ChangeModelSizeCommand(*m_model, {5, 10, 10}));
    EXPECT_EQ(m_model->GetSize(), (Cell{5, 10, 10}));
    EXPECT_EQ(m_model->BrickAt({9, 0, 0}), nullptr);
    EXPECT_EQ(m_model->BrickAt({3, 3, 3}), nullptr) << "a brick reaching out of the new box goes whole";
    EXPECT_NE(m_model->BrickAt({1, 1, 1}), nullptr);

    m_executor.Undo();
    // Contents sorts the bricks by position and zeroes the version, so the restored bricks may be
    // re-added in any order and under a new version and still compare equal.
    EXPECT_EQ(Contents(*m_model), before);
    m_executor.Redo();
    // Redo shrinks again, and only the brick at (1, 1, 1) survives.
    EXPECT_EQ(m_model->Bricks().size(), 1u);
}

// The model stamps nothing for a new size, so the command does: a grown model must be saved.
TEST_F(ModelCommands, GrowingErasesNothingAndEachStepChangesTheVersion)
{
    // The one brick sits at the far corner of the 10-cube and stays inside every side of the grown
    // size.
    Place({9, 9, 9});
    const auto before = Contents(*m_model);
    NoteVersion();

    Execute(new Editor::ChangeModelSizeCommand(*m_model, {12, 10, 30}));
    EXPECT_EQ(m_model->GetSize(), (Cell{12, 10, 30}));
    EXPECT_EQ(m_model->Bricks().size(), 1u);
    // The document counts as changed because the command stamped a new version, since growing
    // erases no brick.
    EXPECT_TRUE(m_document->IsChanged());
    NoteVersion();

    m_executor.Undo();
    EXPECT_EQ(Contents(*m_model), before);
    NoteVersion();

    // Three notes (before, after execute, after undo) must give three versions, so the undo also
    // stamps its own.
    EXPECT_EQ(m_versions.size(), 3u);
}

TEST_F(ModelCommands, DoublingGivesAModelOfTwiceTheSizeWithEveryBrickTwiceAsFarAndLarge)
{
    // The arguments are cell, size and colour: doubled, the cell (3, 4, 5) becomes (6, 8, 10) and
    // each one-cell side becomes two, so the box ends at (7, 9, 11).
    Place({3, 4, 5}, {1, 1, 1}, {11, 22, 33});
    // A wedge of size (2, 3, 1) at the origin doubles to (4, 6, 2), so its box runs from (0, 0, 0)
    // to (3, 5, 1); kind and orientation must carry over.
    Place({0, 0, 0}, {2, 3, 1}, {44, 55, 66}, Model::BrickKind::Wedge)->SetOrientation({0, 1, 2});
    m_model->SetSpriteSizesOverride(Model::SpriteSizesOverride{{64, 64, 32}, {48, 48, 24}, {1, 2, 3}});
    const auto source = m_model;

    // The command puts a new model into the document instead of editing the old one, which the
    // pointer comparisons below rely on.
    Execute(Editor::MakeDoubleResolutionCommand(*m_document));
    const auto doubled = m_document->GetModel();
    ASSERT_NE(doubled, source);
    EXPECT_EQ(doubled->GetName(), "Model");
    EXPECT_EQ(doubled->GetSize(), (Cell{20, 20, 20}));
    EXPECT_EQ(doubled->GetSpriteSizesOverride(), std::nullopt) << "only the name, size and bricks go over";
    const Model::IBrick* brick = doubled->BrickAt({6, 8, 10});
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->GetBox(), (Box{{6, 8, 10}, {7, 9, 11}}));
    EXPECT_EQ(brick->GetColor(), (Common::Rgb{11, 22, 33}));
    const Model::IBrick* wedge = doubled->BrickAt({0, 0, 0});
    ASSERT_NE(wedge, nullptr);
    EXPECT_EQ(wedge->GetBox(), (Box{{0, 0, 0}, {3, 5, 1}}));
    EXPECT_EQ(wedge->GetKind(), Model::BrickKind::Wedge);
    EXPECT_EQ(wedge->GetOrientation(), (Model::IBrick::Orientation{0, 1, 2}));
    EXPECT_EQ(doubled->Bricks().size(), 2u);
    // The old model keeps its bricks, but none of them stays on show once the doubled model
    // replaces it.
    for (const auto& shown : source->Bricks())
    {
        EXPECT_FALSE(shown->IsShown());
    }

    m_executor.Undo();
    // Undo puts back the very same source model, bricks included, and redo puts back the same
    // doubled object, not a rebuilt one.
    EXPECT_EQ(m_document->GetModel(), source);
    EXPECT_EQ(source->Bricks().size(), 2u);
    m_executor.Redo();
    EXPECT_EQ(m_document->GetModel(), doubled);
}

TEST_F(ModelCommands, ABrickTooLargeToDoubleKeepsItsSizeAtTwiceItsPosition)
{
    auto wide = m_blueprint->NewModel("Wide", {300, 4, 4});
    // Doubling would make the x side 256, past what a brick side holds, so this brick keeps all
    // three sides (128, 1, 2): from x 2 its box ends at 2 + 128 - 1 = 129, and y and z stay one
    // and two cells.
    wide->PlaceBrick({1, 1, 0}, NewBrick({1, 1, 0}, {128, 1, 2}));
    // Its sides (127, 2, 2) can double to (254, 4, 4): from x 280 the box ends at 280 + 254 - 1 =
    // 533, and at 3 on y and z.
    wide->PlaceBrick({140, 0, 0}, NewBrick({140, 0, 0}, {127, 2, 2}));
    m_document->SetModel(wide);

    Execute(Editor::MakeDoubleResolutionCommand(*m_document));
    const auto doubled = m_document->GetModel();
    ASSERT_NE(doubled->BrickAt({2, 2, 0}), nullptr);
    EXPECT_EQ(doubled->BrickAt({2, 2, 0})->GetBox(), (Box{{2, 2, 0}, {129, 2, 1}}));
    ASSERT_NE(doubled->BrickAt({280, 0, 0}), nullptr);
    EXPECT_EQ(doubled->BrickAt({280, 0, 0})->GetBox(), (Box{{280, 0, 0}, {533, 3, 3}}));
}

TEST_F(ModelCommands, AModelWithASideOf32768OrMoreCannotBeDoubled)
{
    // Doubling 32768 gives 65536, past an unsigned 16-bit side; 40000 and 65535 go further past.
    const Cell sizes[] = {{40000, 1, 1}, {1, 32768, 1}, {1, 1, 65535}};
    for (const Cell& size : sizes)
    {
        m_document->SetModel(m_blueprint->NewModel("Long", size));
        EXPECT_TRUE(Is<Vyko::NullCommand>(Editor::MakeDoubleResolutionCommand(*m_document))) << size;
    }
    // 32767 doubles to 65534, which still fits, so the factory returns the real command.
    m_document->SetModel(m_blueprint->NewModel("Long", {32767, 1, 1}));
    EXPECT_TRUE(Is<Editor::DoubleResolutionCommand>(Editor::MakeDoubleResolutionCommand(*m_document)));
}

// A new model is at version 0, as a new document's saved version may be.
TEST_F(ModelCommands, DoublingAModelWithoutBricksCountsAsAChange)
{
    auto document = Editor::Document::New(Editor::ModelInfo{L"Empty", {4, 4, 4}});
    ASSERT_FALSE(document->IsChanged());

    // The command runs on a document other than the fixture's, which has no bricks at all; its
    // change still comes from the new model it puts in.
    Execute(Editor::MakeDoubleResolutionCommand(*document));
    EXPECT_TRUE(document->IsChanged());
    m_executor.Undo();
    EXPECT_FALSE(document->IsChanged());
}
} // namespace
