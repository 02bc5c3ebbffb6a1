#pragma once
// Runs commands and keeps them for undo and redo: two stacks with no depth limit, each holding
// one reference per command, and at most one open step: a step its maker is still adding to,
// filed before anything else changes the history. The owner (the editor) keeps the executor by
// value; main thread only.
#include <common/Export.h>
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

#include <deque>
#include <functional>

namespace Vyko
{
class VYKO_API CommandExecutor
{
public:
    CommandExecutor();
    CommandExecutor(const CommandExecutor&) = delete;
    CommandExecutor& operator=(const CommandExecutor&) = delete;
    // Ends the open step, then releases the redo stack and the undo stack, newest first.
    virtual ~CommandExecutor();

    // Execute, Undo, Redo and Clear each end the open step first, so that it lands in the history
    // as one step before them and nothing is done or undone underneath it.

    // Drops the redo stack, runs the command and files it as the newest undo step. When the
    // command's Execute throws, nothing is filed and the caller's pointer still holds the command.
    void Execute(boost::intrusive_ptr<ICommand>&& command);
    // Files a command whose effect the caller has already produced, without running it. The open
    // step is filed this way, so this alone leaves it open.
    void CommitForUndo(boost::intrusive_ptr<ICommand>&& command);
    // A command that throws while being undone or redone is dropped from both stacks.
    void Undo();
    void Redo();
    // Releases the redo stack, then the undo stack, newest first.
    void Clear();

    // Opens a step whose commands its maker (an editing tool's stroke) runs itself as they come
    // and files with CommitForUndo when it ends. Until the maker reports StepEnded, whatever would
    // change the history calls end first, which must file what the step did; a step opened while
    // another is open ends that one first.
    void BeginStep(std::function<void()> end);
    // The maker's word that its step has ended by itself; end is not called.
    void StepEnded();
    // Ends the open step now, when there is one: for what must not run while a step is half made
    // (a dialog, a change of document).
    void EndOpenStep();
    bool HasOpenStep() const;

    bool CanUndo() const;
    bool CanRedo() const;

private:
    std::deque<boost::intrusive_ptr<ICommand>> m_undo;
    std::deque<boost::intrusive_ptr<ICommand>> m_redo;
    // Empty while no step is open.
    std::function<void()> m_endOpenStep;
};
} // namespace Vyko
