#pragma once
// Erases the selected bricks and empties the selection; undo brings the bricks back unselected.
// Main thread only.
#include "commands/PreparingCommand.h"

#include <blueprint/Model.h>

namespace Editor
{
class Selection;

class EraseSelectedBricksCommand final : public PreparingCommand
{
public:
    // The selection and the model outlive the command.
    EraseSelectedBricksCommand(Selection& selection, Model::IModel& model);

    void Undo() override;

private:
    void Prepare() override;
    void Perform() override;

    Selection& m_selection;
    Model::IModel& m_model;
};
} // namespace Editor
