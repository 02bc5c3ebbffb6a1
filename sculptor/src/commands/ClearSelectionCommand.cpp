/*
 * Empties the selection on both execute and undo, so neither direction brings a selection back.
 */
#include "commands/ClearSelectionCommand.h"

#include "highlights/Selection.h"

namespace Editor
{
ClearSelectionCommand::ClearSelectionCommand(Selection& selection) : m_selection(selection)
{
}

void ClearSelectionCommand::Execute()
{
    m_selection.Clear();
}

void ClearSelectionCommand::Undo()
{
    m_selection.Clear();
}

boost::intrusive_ptr<Vyko::ICommand> MakeClearSelectionCommand(Selection& selection)
{
    // With nothing selected, a null command is made instead, since clearing would change nothing.
    if (selection.IsEmpty())
    {
        return new Vyko::NullCommand();
    }
    return new ClearSelectionCommand(selection);
}
} // namespace Editor
