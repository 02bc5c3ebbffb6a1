#pragma once
// Takes the brick covering a cell out of the model, and puts it back on undo. Main thread only.
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

#include <optional>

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

    // Execute in two halves, between which the caller takes the held brick out of the model at
    // GetCell(), with other bricks at once. Hold finds the brick the run erases and holds it;
    // false when there is none.
    bool Hold();
    // After the model let go of the held brick: its look goes too.
    void Dropped();
    const Model::IModel::Cell& GetCell() const { return m_cell; }

private:
    Model::IModel::Cell m_cell;
    Model::IModel& m_model;
    // Held only while the command is done: the model owns the brick otherwise.
    boost::intrusive_ptr<Model::IBrick> m_held;
    Model::IModel::Cell m_position;
    // Whether the first run found a brick to erase; unset before it.
    std::optional<bool> m_erases;
};

// Erases the brick at its own position.
boost::intrusive_ptr<Vyko::ICommand> MakeEraseBrickCommand(const Model::IBrick& brick, Model::IModel& model);
} // namespace Editor
