/*
 * A batch form of the single erase. Each brick becomes a BrickErasure keyed by its position. All
 * holds run first, then one RemoveBricks call takes every found brick out, and then each erasure
 * drops its look.
 */
#include "commands/EraseBricksCommand.h"

namespace Editor
{
EraseBricksCommand::EraseBricksCommand(const std::vector<Model::IBrick*>& bricks, Model::IModel& model)
    : m_model(model)
{
    m_erasures.reserve(bricks.size());
    for (const Model::IBrick* brick : bricks)
    {
        // Only the position is kept; each run finds the brick again by it.
        m_erasures.emplace_back(brick->GetPosition());
    }
}

void EraseBricksCommand::Execute()
{
    std::vector<Model::IModel::Cell> cells;
    cells.reserve(m_erasures.size());
    for (BrickErasure& erasure : m_erasures)
    {
        // Cells with nothing to erase on this run are left out of the removal.
        if (erasure.Hold(m_model, "EraseBricksCommand"))
        {
            cells.push_back(erasure.GetCell());
        }
    }
    m_model.RemoveBricks(cells);
    for (BrickErasure& erasure : m_erasures)
    {
        // A no-op for an erasure that holds nothing.
        erasure.Dropped();
    }
}

void EraseBricksCommand::Undo()
{
    for (BrickErasure& erasure : m_erasures)
    {
        erasure.Undo(m_model);
    }
}

boost::intrusive_ptr<Vyko::ICommand> MakeEraseBricksCommand(const std::vector<Model::IBrick*>& bricks,
                                                           Model::IModel& model)
{
    // No erasures to hold, so nothing is built.
    if (bricks.empty())
    {
        return new Vyko::NullCommand();
    }
    return new EraseBricksCommand(bricks, model);
}
} // namespace Editor
