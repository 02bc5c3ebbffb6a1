/*
 * Renaming as a swap: the command keeps one name, and each Execute or Undo trades it with the
 * model's, so the two calls are inverses.
 */
#include "commands/ChangeModelNameCommand.h"

#include <utility>

namespace Editor
{
ChangeModelNameCommand::ChangeModelNameCommand(Model::IModel& model, std::string name)
    : m_model(model), m_name(std::move(name))
{
}

void ChangeModelNameCommand::Execute()
{
    Swap();
}

void ChangeModelNameCommand::Undo()
{
    Swap();
}

void ChangeModelNameCommand::Swap()
{
    // Copied before SetName so the old name survives the change.
    std::string old = m_model.GetName();
    m_model.SetName(m_name);
    m_name = std::move(old);
}
} // namespace Editor
