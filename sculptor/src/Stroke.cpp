/*
 * Gathers the commands run during one drag into a single undo entry. Begin clears the refresh
 * reactor and End hands it the hover update again, so Begin, Run and End must come in that order.
 */
#include "Stroke.h"

#include <toolbelt/CommandExecutor.h>

#include <utility>

namespace Editor
{
Stroke::Stroke(Common::IFrameReactor& refreshReactor, Common::FrameCallback hoverUpdate)
    : m_refreshReactor(refreshReactor), m_hoverUpdate(std::move(hoverUpdate))
{
}

void Stroke::Begin()
{
    m_active = true;
    m_commands.clear();
    m_refreshReactor.Clear();
}

void Stroke::Run(boost::intrusive_ptr<Vyko::ICommand> command)
{
    m_commands.push_back(command);
    command->Execute();
}

void Stroke::End(Vyko::CommandExecutor& executor)
{
    m_active = false;
    // A stroke that ran nothing adds no empty entry to the history.
    if (!m_commands.empty())
    {
        executor.CommitForUndo(new Vyko::ParentCommand(std::move(m_commands)));
        m_commands.clear();
    }
    m_refreshReactor.SetCallback(m_hoverUpdate);
}
} // namespace Editor
