#pragma once
// Moves bricks a step through the model: each is erased, its new box cleared and a copy added
// there, all undoably; the copies are selected. A brick whose new box leaves the model is erased
// and not placed again. Main thread only.
#include "base/CellOrder.h"
#include "commands/PreparingCommand.h"

#include <blueprint/Model.h>
#include <common/Coordinates.h>

#include <boost/intrusive_ptr.hpp>

#include <set>

namespace Editor
{
class Selection;

class TranslateBrickCommand final : public PreparingCommand
{
public:
    using Step = Vyko::three_dimensional_coordinate<int>;
    using Cells = std::set<Model::IModel::Cell, CellOrder>;

    // The start cells are the positions of the bricks to move. The model and the selection
    // outlive the command; without a selection nothing is selected again.
    TranslateBrickCommand(Cells startCells, const Step& step, Model::IModel& model, Selection* selection);

    void Undo() override;

private:
    enum Part : std::size_t
    {
        Placements,
        Removals,
    };

    void Prepare() override;
    void Perform() override;
    void Select(const Cells& cells);

    Cells m_startCells;
    Step m_step;
    Model::IModel& m_model;
    Selection* m_selection;
    Cells m_newCells;
};

// Moves the selected bricks by the offset, the selection following them; a null command when no
// brick is selected.
boost::intrusive_ptr<Vyko::ICommand> MakeTranslateCommand(Selection& selection, const TranslateBrickCommand::Step& offset,
                                                          Model::IModel& model);
} // namespace Editor
