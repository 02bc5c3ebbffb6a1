#pragma once
// Erases many bricks as one undo step: each as an EraseBrickCommand would, but taken out of the
// model together, so that a selection of a hundred thousand bricks does not move the model's
// index buckets once per brick. Main thread only.
#include "commands/BrickErasure.h"

#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Editor
{
class EraseBricksCommand final : public Vyko::StandardCommand
{
public:
    // Each brick once; the model outlives the command.
    EraseBricksCommand(const std::vector<Model::IBrick*>& bricks, Model::IModel& model);

    void Execute() override;
    // The bricks go back first to last: they stood in the model together, so none can displace
    // another. That keeps the order they were given in: the model's own for a new size, and
    // ascending addresses from the selection or a box query, which lets the model's index append
    // each one instead of shifting its buckets.
    void Undo() override;

private:
    std::vector<BrickErasure> m_erasures;
    Model::IModel& m_model;
};

// One undoable step erasing every brick given (each once), each whole; a null command for none.
boost::intrusive_ptr<Vyko::ICommand> MakeEraseBricksCommand(const std::vector<Model::IBrick*>& bricks,
                                                           Model::IModel& model);
} // namespace Editor
