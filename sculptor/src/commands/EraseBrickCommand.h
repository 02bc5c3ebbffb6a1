#pragma once
// Takes the brick covering a cell out of the model, and puts it back on undo. Main thread only.
#include "commands/BrickErasure.h"

#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

namespace Editor
{
class EraseBrickCommand final : public Vyko::StandardCommand
{
public:
    EraseBrickCommand(const Model::IModel::Cell& cell, Model::IModel& model);

    // A cell without a brick at the first run changes nothing, then and on every redo and undo.
    void Execute() override;
    // The brick goes back to the position it had, whichever of its cells the command names.
    void Undo() override;

private:
    BrickErasure m_erasure;
    Model::IModel& m_model;
};

// Erases the brick at its own position.
boost::intrusive_ptr<Vyko::ICommand> MakeEraseBrickCommand(const Model::IBrick& brick, Model::IModel& model);
} // namespace Editor
