#include "commands/AddBrickCommand.h"

#include "commands/ClearBoxCommand.h"
#include "commands/EraseBricksCommand.h"
#include "commands/HistoryBrick.h"

#include <blueprint/Blueprint.h>
#include <toolbelt/Singleton.h>

#include <utility>
#include <vector>

namespace Editor
{
AddBrickCommand::AddBrickCommand(Model::IModel& model, boost::intrusive_ptr<Model::IBrick> brick)
    : PreparingCommand(1), m_model(model), m_brick(std::move(brick))
{
}

void AddBrickCommand::Prepare()
{
    m_target = m_brick->GetPosition();
    // The model removes every brick the new one overlaps when it takes it in; erasing them here
    // first lets undo bring back each of them, not only the one at the target cell. A brick the
    // model will not take in removes nothing there, so then only the target cell is cleared.
    std::vector<Model::IBrick*> replaced;
    if (m_model.GetBox().Contains(m_brick->GetBox()))
    {
        replaced = BricksTouching(m_brick->GetBox(), m_model);
    }
    else if (Model::IBrick* atTarget = m_model.BrickAt(m_target))
    {
        replaced.push_back(atTarget);
    }
    Inner(0) = MakeEraseBricksCommand(replaced, m_model);
}

void AddBrickCommand::Perform()
{
    // An undo that found its brick gone did nothing, so neither does the redo after it.
    if (!m_brick)
    {
        return;
    }
    Inner(0)->Execute();
    m_model.PlaceBrick(m_target, m_brick);
    m_placed = m_model.BrickAt(m_target) == m_brick.get();
    if (m_placed)
    {
        m_brick.reset();
    }
}

void AddBrickCommand::Undo()
{
    if (m_placed)
    {
        Model::IBrick* placed = FindBrickOfHistory(m_model, m_target, "AddBrickCommand");
        if (placed == nullptr)
        {
            return;
        }
        m_brick = placed;
        m_model.RemoveBrick(m_target);
        m_brick->Hide(true);
        m_placed = false;
    }
    Inner(0)->Undo();
}

boost::intrusive_ptr<Vyko::ICommand> MakeAddBrickCommand(const Model::IModel::Cell& cell, const Common::Rgb& color,
                                                         Model::BrickKind kind, Model::IModel& model)
{
    auto brick = Vyko::Singleton<Model::SBlueprint>::Instance()->NewBrick(kind);
    brick->SetColor(color);
    brick->SetPosition(cell);
    return new AddBrickCommand(model, std::move(brick));
}
} // namespace Editor
