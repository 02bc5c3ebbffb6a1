#include "commands/EraseSelectedBricksCommand.h"

#include "commands/ClearSelectionCommand.h"
#include "commands/EraseBrickCommand.h"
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
    const std::vector<Model::IBrick*> selected = m_selection.Bricks();
    std::vector<boost::intrusive_ptr<Vyko::ICommand>> steps;
    steps.reserve(selected.size() + 1);
    for (const Model::IBrick* brick : selected)
    {
        steps.push_back(MakeEraseBrickCommand(*brick, m_model));
    }
    steps.push_back(MakeClearSelectionCommand(m_selection));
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
