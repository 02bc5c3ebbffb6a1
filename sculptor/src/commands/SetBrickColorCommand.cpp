/*
 * Sets a brick's colour by swapping it with the stored one, so each Execute or Undo flips between
 * the two colours; the brick is found again at its cell every time.
 */
#include "commands/SetBrickColorCommand.h"

#include "commands/HistoryBrick.h"

namespace Editor
{
SetBrickColorCommand::SetBrickColorCommand(Model::IBrick& brick, Model::IModel& model, const Common::Rgb& color)
    : m_cell(brick.GetPosition()), m_model(model), m_color(color)
{
}

void SetBrickColorCommand::Execute()
{
    Swap();
}

void SetBrickColorCommand::Undo()
{
    Swap();
}

void SetBrickColorCommand::Swap()
{
    Model::IBrick* brick = FindBrickOfHistory(m_model, m_cell, "SetBrickColorCommand");
    if (brick == nullptr)
    {
        return;
    }
    const Common::Rgb old = brick->GetColor();
    brick->SetColor(m_color);
    m_color = old;
    m_model.Touch();
}
} // namespace Editor
