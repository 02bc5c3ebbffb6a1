#pragma once
// Resizes one brick by moving its maximum corner a step along each axis, through an undoable
// erase of the brick, clearing of its new box and adding of a resized copy; the copy is selected.
// A new box leaving the model erases the brick and adds nothing. Main thread only.
#include "commands/PreparingCommand.h"

#include <blueprint/Model.h>
#include <common/Coordinates.h>

#include <boost/intrusive_ptr.hpp>

#include <optional>

namespace Editor
{
class Selection;

class ScaleBrickCommand final : public PreparingCommand
{
public:
    using Step = Vyko::three_dimensional_coordinate<int>;

    // The model and the selection outlive the command; without a selection nothing is selected
    // again.
    ScaleBrickCommand(const Model::IModel::Cell& startCell, const Step& step, Model::IModel& model,
                      Selection* selection);

    void Undo() override;

private:
    enum Part : std::size_t
    {
        Erase,
        Clear,
        Add,
    };

    void Prepare() override;
    void Perform() override;
    void SelectBrickAt(const Model::IModel::Cell& cell);

    Model::IModel::Cell m_startCell;
    Step m_step;
    Model::IModel& m_model;
    Selection* m_selection;
    // Set when the copy fits the model.
    std::optional<Model::IModel::Cell> m_newCell;
};

// A null command unless exactly one brick is selected.
boost::intrusive_ptr<Vyko::ICommand> MakeScaleBrickCommand(Selection& selection, const ScaleBrickCommand::Step& step,
                                                           Model::IModel& model);
} // namespace Editor
