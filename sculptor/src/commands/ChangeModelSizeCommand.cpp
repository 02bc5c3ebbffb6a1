#include "commands/ChangeModelSizeCommand.h"

#include "commands/EraseBricksCommand.h"

#include <vector>

namespace Editor
{
ChangeModelSizeCommand::ChangeModelSizeCommand(Model::IModel& model, const Model::IModel::Cell& newSize)
    : PreparingCommand(1), m_model(model), m_newSize(newSize)
{
}

void ChangeModelSizeCommand::Prepare()
{
    m_sizeToRestore = m_model.GetSize();
    const Common::AlignedBox<int> newBox{{0, 0, 0}, {m_newSize.m_x - 1, m_newSize.m_y - 1, m_newSize.m_z - 1}};
    if (newBox.Contains(m_model.GetBox()))
    {
        return;
    }
    std::vector<Model::IBrick*> outside;
    for (const auto& brick : m_model.Bricks())
    {
        if (!newBox.Contains(brick->GetBox()))
        {
            outside.push_back(brick.get());
        }
    }
    Inner(0) = MakeEraseBricksCommand(outside, m_model);
}

// The model stamps no version for a new size, yet a grown model must count as changed to be saved
// or asked about, so both directions touch it.
void ChangeModelSizeCommand::Perform()
{
    Inner(0)->Execute();
    m_model.SetSize(m_newSize);
    m_model.Touch();
}

void ChangeModelSizeCommand::Undo()
{
    m_model.SetSize(m_sizeToRestore);
    m_model.Touch();
    Inner(0)->Undo();
}
} // namespace Editor
