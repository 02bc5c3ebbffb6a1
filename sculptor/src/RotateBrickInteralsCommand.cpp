#include "RotateBrickInteralsCommand.h"

namespace Editor
{
RotateBrickInteralsCommand::RotateBrickInteralsCommand(Model::IBrick& brick, const Model::IBrick::Turns& quarterTurns,
                                                       Model::IModel& model)
    : m_brick(brick), m_turns(quarterTurns), m_model(model)
{
}

void RotateBrickInteralsCommand::Execute()
{
    m_brick.Rotate(m_turns);
    m_model.Touch();
}

void RotateBrickInteralsCommand::Undo()
{
    // Reduced first, so that even the most negative count negates without overflow.
    m_brick.Rotate({-(m_turns.m_x % 4), -(m_turns.m_y % 4), -(m_turns.m_z % 4)});
    m_model.Touch();
}
} // namespace Editor
