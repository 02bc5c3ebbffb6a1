#include "commands/EraseBricksCommand.h"

namespace Editor
{
EraseBricksCommand::EraseBricksCommand(const std::vector<Model::IBrick*>& bricks, Model::IModel& model)
    : m_model(model)
{
    m_erases.reserve(bricks.size());
    for (const Model::IBrick* brick : bricks)
    {
        m_erases.push_back(new EraseBrickCommand(brick->GetPosition(), model));
    }
}

void EraseBricksCommand::Execute()
{
    std::vector<Model::IModel::Cell> cells;
    cells.reserve(m_erases.size());
    for (const auto& erase : m_erases)
    {
        if (erase->Hold())
        {
            cells.push_back(erase->GetCell());
        }
    }
    m_model.RemoveBricks(cells);
    for (const auto& erase : m_erases)
    {
        erase->Dropped();
    }
}

void EraseBricksCommand::Undo()
{
    for (auto erase = m_erases.rbegin(); erase != m_erases.rend(); ++erase)
    {
        (*erase)->Undo();
    }
}

boost::intrusive_ptr<Vyko::ICommand> MakeEraseBricksCommand(const std::vector<Model::IBrick*>& bricks,
                                                           Model::IModel& model)
{
    if (bricks.empty())
    {
        return new Vyko::NullCommand();
    }
    return new EraseBricksCommand(bricks, model);
}
} // namespace Editor
