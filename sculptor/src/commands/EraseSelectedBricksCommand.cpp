/*
 * Wraps an erase of the selected bricks and a clearing of the selection into one parent command,
 * built once from the selection as it is at the first run.
 */
#include "commands/EraseSelectedBricksCommand.h"

#include "commands/ClearSelectionCommand.h"
#include "commands/EraseBricksCommand.h"
#include "highlights/Selection.h"

#include <utility>
#include <vector>

namespace Editor
{
EraseSelectedBricksCommand::EraseSelectedBricksCommand(Selection& selection, Model::IModel& model)
    : PreparingCommand(1), m_selection(selection), m_model(model)
{
}

void EraseSelectedBricksCommand::Prepare()
{
    // Both steps are made from the same selection before either runs.
    std::vector<boost::intrusive_ptr<Vyko::ICommand>> steps{MakeEraseBricksCommand(m_selection.Bricks(), m_model),
                                                            MakeClearSelectionCommand(m_selection)};
    // With nothing selected, both steps are null commands.
    Inner(0) = new Vyko::ParentCommand(std::move(steps));
}

void EraseSelectedBricksCommand::Perform()
{
    Inner(0)->Execute();
}

// Whatever is selected now is let go first; the bricks come back unselected.
void EraseSelectedBricksCommand::Undo()
{
    m_selection.Clear();
    Inner(0)->Undo();
}
} // namespace Editor
