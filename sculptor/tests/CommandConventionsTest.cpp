// What every editor command shares: the fixed answers besides Execute and Undo, and the inner
// commands built once, at the first Execute, and reused by every redo.
#include "CommandServices.h"
#include "commands/AddBrickCommand.h"
#include "commands/ChangeModelNameCommand.h"
#include "commands/ChangeModelSizeCommand.h"
#include "commands/ClearBoxCommand.h"
#include "commands/ClearSelectionCommand.h"
#include "commands/CopyToClipboardCommand.h"
#include "commands/CutToClipboardCommand.h"
#include "commands/DoubleResolutionCommand.h"
#include "commands/EraseBrickCommand.h"
#include "commands/EraseSelectedBricksCommand.h"
#include "commands/PreparingCommand.h"
#include "commands/RotateBrickInternalsCommand.h"
#include "commands/ScaleBrickCommand.h"
#include "commands/SetBrickColorCommand.h"
#include "commands/SetBrickGradientCommand.h"
#include "commands/TranslateBrickCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace
{
using CommandPtr = boost::intrusive_ptr<Vyko::ICommand>;

// Each test builds its commands from EveryKind over the same two bricks.
class CommandConventions : public SculptorTest::CommandServices
{
protected:
    // One of each kind, over a brick at (1, 1, 1) that is selected and a neighbour at (2, 1, 1).
    std::vector<CommandPtr> EveryKind()
    {
        Model::IBrick* brick = Place({1, 1, 1});
        Place({2, 1, 1});
        Select({brick});
        // Each raw pointer is adopted by an intrusive_ptr in the vector. None of the commands has
        // run yet.
        return {
            new Vyko::NullCommand(),
            new Vyko::ParentCommand({}),
            new Editor::EraseBrickCommand({1, 1, 1}, *m_model),
            new Editor::AddBrickCommand(*m_model, NewBrick({1, 1, 1}, {2, 1, 1})),
            new Editor::ClearBoxCommand({0, 0, 0}, {9, 9, 9}, *m_model),
            new Editor::SetBrickColorCommand(*brick, *m_model, {1, 2, 3}),
            new Editor::SetBrickGradientCommand(*brick, *m_model, {1, 1, 1}, {0, 0, 0}),
            new Editor::RotateBrickInternalsCommand(*brick, {0, 1, 0}, *m_model),
            new Editor::ScaleBrickCommand({1, 1, 1}, {1, 0, 0}, *m_model, m_selection.get()),
            new Editor::TranslateBrickCommand({{1, 1, 1}}, {0, 1, 0}, *m_model, m_selection.get()),
            new Editor::ChangeModelNameCommand(*m_model, "Renamed"),
            new Editor::ChangeModelSizeCommand(*m_model, {2, 2, 2}),
            new Editor::DoubleResolutionCommand(*m_document),
            new Editor::ClearSelectionCommand(*m_selection),
            new Editor::EraseSelectedBricksCommand(*m_selection, *m_model),
            new Editor::CopyToClipboardCommand(m_toolset),
            new Editor::CutToClipboardCommand(m_toolset, *m_model),
        };
    }
};

TEST_F(CommandConventions, EveryCommandGivesTheFixedAnswersAndChangesNothingThroughThem)
{
    for (const auto& command : EveryKind())
    {
        // Taken before each command, so Finalize can be shown to change nothing.
        const auto before = Contents(*m_model);
        const Vyko::ICommand& object = *command;
        // The dynamic type's name from typeid names the failing command in messages.
        const std::string name = typeid(object).name();
        EXPECT_TRUE(command->IsExecutable()) << name;
        EXPECT_TRUE(command->IsUndoable()) << name;
        // Name and Description are compared against the empty wide string.
        EXPECT_EQ(command->Name(), L"") << name;
        EXPECT_EQ(command->Description(), L"") << name;
        command->Finalize();
        EXPECT_EQ(Contents(*m_model), before) << name;
    }
}

// Redo replays the preparation of the first run: the very same inner commands, and an undo
// before any Execute prepares nothing.
TEST_F(CommandConventions, APreparingCommandBuildsItsInnerCommandsOnceAtItsFirstExecute)
{
    for (const auto& command : EveryKind())
    {
        // Only preparing commands that already hold inner commands are looked at; the others are
        // skipped.
        auto* preparing = dynamic_cast<Editor::PreparingCommand*>(command.get());
        if (preparing == nullptr || preparing->InnerCommands().empty())
        {
            continue;
        }
        const Vyko::ICommand& object = *command;
        const std::string name = typeid(object).name();
        // Before the first Execute the inner commands are NullCommand placeholders, as the loop
        // checks.
        const auto made = preparing->InnerCommands();
        for (const Vyko::ICommand* inner : made)
        {
            EXPECT_NE(dynamic_cast<const Vyko::NullCommand*>(inner), nullptr) << name;
        }
        // An undo before any Execute must leave the placeholder list as it was.
        command->Undo();
        EXPECT_EQ(preparing->InnerCommands(), made) << name;

        // Run through the executor so that its Undo and Redo act on this command.
        m_executor.Execute(CommandPtr(command));
        const auto prepared = preparing->InnerCommands();
        // The first Execute replaced the placeholders.
        EXPECT_NE(prepared, made) << name;
        m_executor.Undo();
        m_executor.Redo();
        // Pointers are compared, so redo must reuse the very same inner commands rather than build
        // new ones.
        EXPECT_EQ(preparing->InnerCommands(), prepared) << name;
        // The undo restores the two bricks for the next command in the loop.
        m_executor.Undo();
    }
}
} // namespace
