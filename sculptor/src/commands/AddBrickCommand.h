#pragma once
// Places a brick that the command owns, erasing undoably the bricks it replaces. Main thread only.
#include "commands/PreparingCommand.h"

#include <blueprint/Brick.h>
#include <blueprint/BrickKind.h>
#include <blueprint/Model.h>
#include <common/Rgb.h>

#include <boost/intrusive_ptr.hpp>

namespace Editor
{
class AddBrickCommand final : public PreparingCommand
{
public:
    // The brick is already at its target cell and in no model.
    AddBrickCommand(Model::IModel& model, boost::intrusive_ptr<Model::IBrick> brick);

    void Undo() override;

private:
    void Prepare() override;
    void Perform() override;

    Model::IModel& m_model;
    Model::IModel::Cell m_target;
    // Held while the brick is not in the model; a brick sticking out of the model box is never
    // taken in, so the command keeps it for good.
    boost::intrusive_ptr<Model::IBrick> m_brick;
    bool m_placed = false;
};

// A new brick of the kind from the model service, coloured and at the cell.
boost::intrusive_ptr<Vyko::ICommand> MakeAddBrickCommand(const Model::IModel::Cell& cell, const Common::Rgb& color,
                                                         Model::BrickKind kind, Model::IModel& model);
} // namespace Editor
