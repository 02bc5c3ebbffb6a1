#include "commands/PreparingCommand.h"

namespace Editor
{
PreparingCommand::PreparingCommand(std::size_t innerCount)
{
    m_inner.reserve(innerCount);
    for (std::size_t i = 0; i < innerCount; ++i)
    {
        m_inner.emplace_back(new Vyko::NullCommand());
    }
}

void PreparingCommand::Execute()
{
    if (!m_prepared)
    {
        // Marked once the preparation is done: the executor files no command whose Execute threw.
        Prepare();
        m_prepared = true;
    }
    Perform();
}

std::vector<const Vyko::ICommand*> PreparingCommand::InnerCommands() const
{
    std::vector<const Vyko::ICommand*> inner;
    inner.reserve(m_inner.size());
    for (const auto& command : m_inner)
    {
        inner.push_back(command.get());
    }
    return inner;
}
} // namespace Editor
