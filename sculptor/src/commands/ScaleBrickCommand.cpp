/*
 * Scales a brick in three inner steps that Prepare builds once: erase the brick at the start cell,
 * clear the new box, then add a resized clone. Perform runs them in that order and Undo runs them
 * in reverse, and each then resets the selection to the brick at the new or the start cell.
 */
#include "commands/ScaleBrickCommand.h"

#include "commands/AddBrickCommand.h"
#include "commands/ClearBoxCommand.h"
#include "commands/EraseBrickCommand.h"
#include "highlights/Selection.h"

#include <algorithm>
#include <utility>

namespace Editor
{
namespace
{
// A difference max − min of at most 254 on every axis keeps the size max − min + 1 within the
// 8-bit side.
constexpr int LongestSide = 255;
}

ScaleBrickCommand::ScaleBrickCommand(const Model::IModel::Cell& startCell, const Step& step, Model::IModel& model,
                                     Selection* selection)
    : PreparingCommand(3), m_startCell(startCell), m_step(step), m_model(model), m_selection(selection)
{
}

void ScaleBrickCommand::Prepare()
{
    const Model::IBrick* brick = m_model.BrickAt(m_startCell);
    if (brick == nullptr)
    {
        return;
    }
    const Common::AlignedBox<int>& old = brick->GetBox();
    // Growing adds cells on the maximum side; a step that would leave an axis shorter than one
    // cell leaves one cell at the new maximum.
    Common::AlignedBox<int> box;
    // Example: old box (2,2,2)–(4,4,4) with step (-3,0,1) gives max (1,4,5), then min (1,2,2), so
    // the brick becomes 1×3×4.
    box.m_max = {old.m_max.m_x + m_step.m_x, old.m_max.m_y + m_step.m_y, old.m_max.m_z + m_step.m_z};
    box.m_min = {std::min(old.m_min.m_x, box.m_max.m_x), std::min(old.m_min.m_y, box.m_max.m_y),
                 std::min(old.m_min.m_z, box.m_max.m_z)};
    // A brick side has 8 bits: a longer side would wrap to a short brick after the neighbours in
    // the longer box had been cleared. The brick stays as it is, and selected.
    if (std::max({box.m_max.m_x - box.m_min.m_x, box.m_max.m_y - box.m_min.m_y, box.m_max.m_z - box.m_min.m_z}) >=
        LongestSide)
    {
        if (m_selection != nullptr)
        {
            m_newCell = m_startCell;
        }
        return;
    }

    // Erase is set before the model-box test, so a box leaving the model still erases the brick.
    Inner(Erase) = new EraseBrickCommand(m_startCell, m_model);
    if (!m_model.GetBox().Contains(box))
    {
        return;
    }
    const Model::IModel::Cell position{static_cast<unsigned short>(box.m_min.m_x),
                                       static_cast<unsigned short>(box.m_min.m_y),
                                       static_cast<unsigned short>(box.m_min.m_z)};
    if (m_selection != nullptr)
    {
        m_newCell = position;
    }
    // The clone is made now, while the brick still stands; Perform erases it first.
    auto copy = brick->Clone();
    copy->SetPosition(position);
    copy->SetSize({static_cast<unsigned char>(box.m_max.m_x - box.m_min.m_x + 1),
                   static_cast<unsigned char>(box.m_max.m_y - box.m_min.m_y + 1),
                   static_cast<unsigned char>(box.m_max.m_z - box.m_min.m_z + 1)});
    // The clear runs after the erase, so it empties the box only of neighbours before the copy
    // fills it.
    Inner(Clear) = MakeClearBoxCommand(box, m_model);
    Inner(Add) = new AddBrickCommand(m_model, std::move(copy));
}

void ScaleBrickCommand::Perform()
{
    Inner(Erase)->Execute();
    Inner(Clear)->Execute();
    Inner(Add)->Execute();
    if (m_selection != nullptr)
    {
        m_selection->Clear();
        // This is empty only when the box left the model, and then the selection stays cleared.
        if (m_newCell)
        {
            SelectBrickAt(*m_newCell);
        }
    }
}

void ScaleBrickCommand::Undo()
{
    Inner(Add)->Undo();
    Inner(Clear)->Undo();
    Inner(Erase)->Undo();
    if (m_selection != nullptr)
    {
        m_selection->Clear();
        SelectBrickAt(m_startCell);
    }
}

void ScaleBrickCommand::SelectBrickAt(const Model::IModel::Cell& cell)
{
    if (Model::IBrick* brick = m_model.BrickAt(cell))
    {
        m_selection->Add(brick);
    }
}

boost::intrusive_ptr<Vyko::ICommand> MakeScaleBrickCommand(Selection& selection, const ScaleBrickCommand::Step& step,
                                                           Model::IModel& model)
{
    if (selection.Count() != 1)
    {
        return new Vyko::NullCommand();
    }
    // Only the position is kept, not the brick pointer; Prepare finds the brick again there.
    return new ScaleBrickCommand(selection.Bricks().front()->GetPosition(), step, model, &selection);
}
} // namespace Editor
