#include "tools/Stroke.h"

#include <toolbelt/CommandExecutor.h>

#include <utility>

namespace Editor
{
Stroke::Stroke(Common::IFrameReactor& refreshReactor, Common::FrameCallback hoverUpdate)
    : m_refreshReactor(refreshReactor), m_hoverUpdate(std::move(hoverUpdate))
{
}

Stroke::~Stroke()
{
    // The tool is going: its hover update is not given back.
    if (m_active)
    {
        File();
    }
}

void Stroke::Begin(Vyko::CommandExecutor& executor)
{
    // Ends whatever step is open first, this stroke's own included.
    executor.BeginStep([this] { End(); });
    m_executor = &executor;
    m_active = true;
    m_commands.clear();
    m_refreshReactor.Clear();
}

void Stroke::Run(boost::intrusive_ptr<Vyko::ICommand> command)
{
    m_commands.push_back(command);
    command->Execute();
}

void Stroke::End()
{
    if (!m_active)
    {
        return;
    }
    File();
    m_refreshReactor.SetCallback(m_hoverUpdate);
}

void Stroke::File()
{
    m_active = false;
    m_executor->StepEnded();
    if (!m_commands.empty())
    {
        m_executor->CommitForUndo(new Vyko::ParentCommand(std::move(m_commands)));
        m_commands.clear();
    }
}
} // namespace Editor
