#pragma once
// Runs commands and keeps them for undo and redo: two stacks with no depth limit, each holding
// one reference per command. The owner (the editor) keeps the executor by value; main thread only.
#include <common/Export.h>
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

#include <deque>

namespace Vyko
{
class VYKO_API CommandExecutor
{
public:
    CommandExecutor();
    CommandExecutor(const CommandExecutor&) = delete;
    CommandExecutor& operator=(const CommandExecutor&) = delete;
    // Releases the redo stack, then the undo stack, newest first.
    virtual ~CommandExecutor();

    // Drops the redo stack, runs the command and files it as the newest undo step. When the
    // command's Execute throws, nothing is filed and the caller's pointer still holds the command.
    void Execute(boost::intrusive_ptr<ICommand>&& command);
    // Files a command whose effect the caller has already produced, without running it.
    void CommitForUndo(boost::intrusive_ptr<ICommand>&& command);
    // A command that throws while being undone or redone is dropped from both stacks.
    void Undo();
    void Redo();
    // Releases the redo stack, then the undo stack, newest first.
    void Clear();

    bool CanUndo() const;
    bool CanRedo() const;

private:
    std::deque<boost::intrusive_ptr<ICommand>> m_undo;
    std::deque<boost::intrusive_ptr<ICommand>> m_redo;
};
} // namespace Vyko
