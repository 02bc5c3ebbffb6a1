/*
 * Moves a set of bricks by one step. Prepare builds two parent commands: one erases every found
 * brick, and the other clears and refills each moved brick's new box. Perform erases everything
 * first, then places the copies and selects them; Undo reverses the order and selects the bricks
 * at the start cells again.
 */
#include "commands/TranslateBrickCommand.h"

#include "base/BoxOperations.h"
#include "commands/AddBrickCommand.h"
#include "commands/ClearBoxCommand.h"
#include "commands/EraseBrickCommand.h"
#include "highlights/Selection.h"

#include <utility>
#include <vector>

namespace Editor
{
TranslateBrickCommand::TranslateBrickCommand(Cells startCells, const Step& step, Model::IModel& model,
                                             Selection* selection)
    : PreparingCommand(2), m_startCells(std::move(startCells)), m_step(step), m_model(model), m_selection(selection)
{
}

void TranslateBrickCommand::Prepare()
{
    const Common::AlignedBox<int> modelBox = UprightBox(m_model.GetBox());
    std::vector<boost::intrusive_ptr<Vyko::ICommand>> removals;
    std::vector<boost::intrusive_ptr<Vyko::ICommand>> placements;
    // A start cell with no brick is skipped and adds to neither list.
    for (const Model::IModel::Cell& cell : m_startCells)
    {
        const Model::IBrick* brick = m_model.BrickAt(cell);
        if (brick == nullptr)
        {
            continue;
        }
        removals.push_back(new EraseBrickCommand(cell, m_model));
        // The clone is made now, before any erase runs in Perform.
        auto copy = brick->Clone();
        const auto position = copy->GetPosition();
        // Kept to 16 bits: a step below 0 wraps far past the model, so the brick is not placed.
        copy->SetPosition({static_cast<unsigned short>(position.m_x + m_step.m_x),
                           static_cast<unsigned short>(position.m_y + m_step.m_y),
                           static_cast<unsigned short>(position.m_z + m_step.m_z)});
        const Common::AlignedBox<int> box = copy->GetBox();
        // Moved bricks never overlap each other, so a later clear never removes an earlier copy.
        placements.push_back(MakeClearBoxCommand(box, m_model));
        // A copy outside the model gets a clear but no add, and its cell is not selected.
        if (modelBox.Contains(box))
        {
            if (m_selection != nullptr)
            {
                m_newCells.insert(copy->GetPosition());
            }
            placements.push_back(new AddBrickCommand(m_model, std::move(copy)));
        }
    }
    if (!removals.empty())
    {
        Inner(Removals) = new Vyko::ParentCommand(std::move(removals));
    }
    if (!placements.empty())
    {
        Inner(Placements) = new Vyko::ParentCommand(std::move(placements));
    }
}

void TranslateBrickCommand::Perform()
{
    // All erases run before any clear, because a clear over another moved brick's old place would
    // otherwise remove that brick before its own erase.
    Inner(Removals)->Execute();
    Inner(Placements)->Execute();
    Select(m_newCells);
}

void TranslateBrickCommand::Undo()
{
    // Placements are undone first, so the erased bricks come back into emptied boxes.
    Inner(Placements)->Undo();
    Inner(Removals)->Undo();
    Select(m_startCells);
}

void TranslateBrickCommand::Select(const Cells& cells)
{
    if (m_selection == nullptr)
    {
        return;
    }
    // The whole selection is replaced, and any cell with no brick is skipped.
    m_selection->Clear();
    for (const Model::IModel::Cell& cell : cells)
    {
        if (Model::IBrick* brick = m_model.BrickAt(cell))
        {
            m_selection->Add(brick);
        }
    }
}

boost::intrusive_ptr<Vyko::ICommand> MakeTranslateCommand(Selection& selection, const TranslateBrickCommand::Step& offset,
                                                          Model::IModel& model)
{
    // The cells go into a set, so a position that repeats is moved only once.
    const auto bricks = selection.Bricks();
    if (bricks.empty())
    {
        return new Vyko::NullCommand();
    }
    TranslateBrickCommand::Cells cells;
    for (const Model::IBrick* brick : bricks)
    {
        cells.insert(brick->GetPosition());
    }
    return new TranslateBrickCommand(std::move(cells), offset, model, &selection);
}
} // namespace Editor
