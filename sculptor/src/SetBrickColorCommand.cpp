/*
 * Recolours one brick undoably: execute and undo both run the same swap.
 */
#include "SetBrickColorCommand.h"

namespace Editor
{
SetBrickColorCommand::SetBrickColorCommand(Model::IBrick& brick, Model::IModel& model, const Common::Rgb& color)
    : m_brick(brick), m_model(model), m_color(color)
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
    const Common::Rgb old = m_brick.GetColor();
    m_brick.SetColor(m_color);
    // Keeping the replaced colour lets the next call, undo or redo, put it back.
    m_color = old;
    m_model.Touch();
}
} // namespace Editor
