/*
 * Rotates the brick at a stored cell by quarter turns on each axis, and back on undo; Execute and
 * Undo both go through Turn, which looks the brick up again each time it runs.
 */
#include "commands/RotateBrickInternalsCommand.h"

#include "commands/HistoryBrick.h"

namespace Editor
{
RotateBrickInternalsCommand::RotateBrickInternalsCommand(Model::IBrick& brick, const Model::IBrick::Turns& quarterTurns,
                                                       Model::IModel& model)
    : m_cell(brick.GetPosition()), m_turns(quarterTurns), m_model(model)
{
}

void RotateBrickInternalsCommand::Execute()
{
    Turn(m_turns);
}

void RotateBrickInternalsCommand::Undo()
{
    // Reduced first, so that even the most negative count negates without overflow.
    Turn({-(m_turns.m_x % 4), -(m_turns.m_y % 4), -(m_turns.m_z % 4)});
}

void RotateBrickInternalsCommand::Turn(const Model::IBrick::Turns& quarterTurns)
{
    Model::IBrick* brick = FindBrickOfHistory(m_model, m_cell, "RotateBrickInternalsCommand");
    // With no brick at the cell nothing turns and the model is not stamped.
    if (brick == nullptr)
    {
        return;
    }
    brick->Rotate(quarterTurns);
    m_model.Touch();
}
} // namespace Editor
