/*
 * Sets a brick's gradient to a stored new one on Execute and to a stored old one on Undo. Both go
 * through Apply, which finds the brick again at its cell.
 */
#include "commands/SetBrickGradientCommand.h"

#include "commands/HistoryBrick.h"

namespace Editor
{
SetBrickGradientCommand::SetBrickGradientCommand(Model::IBrick& brick, Model::IModel& model,
                                                 const Model::IBrick::Gradient& newGradient,
                                                 const Model::IBrick::Gradient& oldGradient)
    : m_cell(brick.GetPosition()), m_model(model), m_new(newGradient), m_old(oldGradient)
{
}

void SetBrickGradientCommand::Execute()
{
    Apply(m_new);
}

void SetBrickGradientCommand::Undo()
{
    Apply(m_old);
}

void SetBrickGradientCommand::Apply(const Model::IBrick::Gradient& gradient)
{
    Model::IBrick* brick = FindBrickOfHistory(m_model, m_cell, "SetBrickGradientCommand");
    if (brick == nullptr)
    {
        // With no brick at the cell nothing changes and the model is not stamped.
        return;
    }
    brick->SetGradient(gradient);
    m_model.Touch();
}

boost::intrusive_ptr<Vyko::ICommand> MakeSetBrickGradientCommand(const Model::IBrick::Gradient& newGradient,
                                                                 Model::IBrick& brick, Model::IModel& model)
{
    // Unlike the colour swap, both gradients are fixed here, so repeated Execute calls keep
    // setting the same one.
    return new SetBrickGradientCommand(brick, model, newGradient, brick.GetGradient());
}
} // namespace Editor
