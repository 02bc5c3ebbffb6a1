/*
 * Erases one brick through a BrickErasure: the brick is held, taken out of the model by the named
 * cell, and then its look is hidden.
 */
#include "commands/EraseBrickCommand.h"

namespace Editor
{
EraseBrickCommand::EraseBrickCommand(const Model::IModel::Cell& cell, Model::IModel& model)
    : m_erasure(cell), m_model(model)
{
}

void EraseBrickCommand::Execute()
{
    if (m_erasure.Hold(m_model, "EraseBrickCommand"))
    {
        // The held pointer keeps the brick alive once the model lets go of it.
        m_model.RemoveBrick(m_erasure.GetCell());
        m_erasure.Dropped();
    }
}

void EraseBrickCommand::Undo()
{
    m_erasure.Undo(m_model);
}

boost::intrusive_ptr<Vyko::ICommand> MakeEraseBrickCommand(const Model::IBrick& brick, Model::IModel& model)
{
    return new EraseBrickCommand(brick.GetPosition(), model);
}
} // namespace Editor
