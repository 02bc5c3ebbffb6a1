#include "commands/EraseBrickCommand.h"

#include "commands/HistoryBrick.h"

namespace Editor
{
EraseBrickCommand::EraseBrickCommand(const Model::IModel::Cell& cell, Model::IModel& model)
    : m_cell(cell), m_model(model)
{
}

void EraseBrickCommand::Execute()
{
    if (Hold())
    {
        m_model.RemoveBrick(m_cell);
        Dropped();
    }
}

bool EraseBrickCommand::Hold()
{
    if (!m_erases)
    {
        m_held = m_model.BrickAt(m_cell);
        m_erases = m_held != nullptr;
    }
    else
    {
        // A redo finds the brick the first run erased back in its place.
        m_held = *m_erases ? FindBrickOfHistory(m_model, m_cell, "EraseBrickCommand") : nullptr;
    }
    if (!m_held)
    {
        return false;
    }
    m_position = m_held->GetPosition();
    return true;
}

void EraseBrickCommand::Dropped()
{
    if (m_held)
    {
        m_held->Hide(true);
    }
}

void EraseBrickCommand::Undo()
{
    if (!m_held)
    {
        return;
    }
    // Not shown here: the editor's update shows every placed brick in the look its place calls
    // for, after this and before anything is drawn, so a look chosen here would only be built,
    // never seen, and kept hidden beside the right one.
    m_model.PlaceBrick(m_position, m_held);
    m_held.reset();
}

boost::intrusive_ptr<Vyko::ICommand> MakeEraseBrickCommand(const Model::IBrick& brick, Model::IModel& model)
{
    return new EraseBrickCommand(brick.GetPosition(), model);
}
} // namespace Editor
