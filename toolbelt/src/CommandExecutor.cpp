/*
 * Keeps an undo stack and a redo stack of commands, with the newest at the back. Execute runs a
 * command and files it for undo, and CommitForUndo files one already done. Undo and Redo move the
 * newest command across, running its Undo or Execute. Any new filing drops the redo stack. An open
 * step is a callback given to BeginStep that Execute, Undo, Redo, Clear and the next BeginStep run
 * first, so its maker can file the step before the stacks change.
 */
#include <toolbelt/CommandExecutor.h>

#include "Check.h"

#include <utility>

namespace Vyko
{
namespace
{
// Popping from the back drops the newest reference first.
void ReleaseNewestFirst(std::deque<boost::intrusive_ptr<ICommand>>& stack)
{
    while (!stack.empty())
    {
        stack.pop_back();
    }
}

// The command leaves its stack before it runs, so one that throws is simply released.
void MoveNewest(std::deque<boost::intrusive_ptr<ICommand>>& from, std::deque<boost::intrusive_ptr<ICommand>>& to,
                void (ICommand::*operation)())
{
    if (from.empty())
    {
        return;
    }
    auto command = std::move(from.back());
    from.pop_back();
    ((*command).*operation)();
    to.push_back(std::move(command));
}
} // namespace

CommandExecutor::CommandExecutor() = default;

CommandExecutor::~CommandExecutor()
{
    Clear();
}

void CommandExecutor::Execute(boost::intrusive_ptr<ICommand>&& command)
{
    Detail::Check(command != nullptr, "CommandExecutor: a null command cannot be executed");
    // The open step ends first, so it is filed below this command on the undo stack.
    EndOpenStep();
    ReleaseNewestFirst(m_redo);
    command->Execute();
    m_undo.push_back(std::move(command));
}

void CommandExecutor::CommitForUndo(boost::intrusive_ptr<ICommand>&& command)
{
    Detail::Check(command != nullptr, "CommandExecutor: a null command cannot be committed for undo");
    // No EndOpenStep here: the step's end callback makes this call after EndOpenStep has already
    // taken that callback out.
    ReleaseNewestFirst(m_redo);
    m_undo.push_back(std::move(command));
}

void CommandExecutor::Undo()
{
    EndOpenStep();
    // With an empty undo stack this only ends the open step.
    MoveNewest(m_undo, m_redo, &ICommand::Undo);
}

void CommandExecutor::Redo()
{
    EndOpenStep();
    MoveNewest(m_redo, m_undo, &ICommand::Execute);
}

void CommandExecutor::Clear()
{
    EndOpenStep();
    ReleaseNewestFirst(m_redo);
    ReleaseNewestFirst(m_undo);
}

void CommandExecutor::BeginStep(std::function<void()> end)
{
    EndOpenStep();
    m_endOpenStep = std::move(end);
}

void CommandExecutor::StepEnded()
{
    // Forgets the callback without running it.
    m_endOpenStep = nullptr;
}

void CommandExecutor::EndOpenStep()
{
    // Taken out first: the maker files its step from inside end, through CommitForUndo, and
    // reports it ended.
    if (auto end = std::exchange(m_endOpenStep, nullptr))
    {
        end();
    }
}

bool CommandExecutor::HasOpenStep() const
{
    return static_cast<bool>(m_endOpenStep);
}

bool CommandExecutor::CanUndo() const
{
    return !m_undo.empty();
}

bool CommandExecutor::CanRedo() const
{
    return !m_redo.empty();
}
} // namespace Vyko
